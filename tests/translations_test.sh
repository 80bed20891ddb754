#!/usr/bin/env bash
# The English translation is complete and follows the code: lupdate, run on the sources as the target
# update_translations runs it, has nothing to add, change or drop in the .ts, and every text there has its English.
#   translations_test.sh LUPDATE TS_FILE LUPDATE_OPTIONS... -- SOURCES...
set -euo pipefail
lupdate=$1
ts=$2
shift 2
options=()
while [ "$1" != -- ]; do
  options+=("$1")
  shift
done
shift

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp "$ts" "$scratch/check.ts"
"$lupdate" "${options[@]}" "$@" -ts "$scratch/check.ts" >/dev/null
if ! diff -u "$ts" "$scratch/check.ts"; then
  echo "$ts does not follow the code: cmake --build BUILD --target update_translations, then translate" >&2
  exit 1
fi
if grep -n 'type="unfinished"' "$ts" >&2; then
  echo "$ts: texts without their English" >&2
  exit 1
fi
