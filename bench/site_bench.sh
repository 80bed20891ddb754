#!/usr/bin/env bash
# What a reader of a big modern site waits for, and what the site costs to write: converts generated outlines of 1,
# 4 and 13 MB (the 13 MB one with 18,000 headings) and any outlines given, with --layout modern at split level 1,
# prints the best export time of five (and that of another build, to compare), then measures the sites in Debian's
# chromium with site_bench.js: the tree on a typical and on the largest page against the page without the script,
# the heading filter's keystrokes, the full-text search's first query and later keystrokes, and the size of the
# search index. Not a test: nothing here passes or fails.
#
#   bench/site_bench.sh [--size MB]... BUILD_DIR [OUTLINE...]
#
# --size MB                 measures only the generated outline of MB megabytes (1, 4 or 13), once a size given;
#                           --size 0 measures none of them, only the outlines given
# QUILLMERE_CONVERT         the quillmere-convert to measure (default: BUILD_DIR/quillmere-convert)
# QUILLMERE_CONVERT_BEFORE  another quillmere-convert whose export time is measured beside it, on the same outlines
# QUILLMERE_SITE_BENCH_RUNS page loads per figure (default 7)
# QUILLMERE_ENCODING        --encoding of the outlines given (default auto)
#
# Needs a build with -DQUILLMERE_BUILD_BENCH=ON (for quillmere_gen), chromium, and npm to fetch playwright-core into
# tests/e2e/node_modules.
set -euo pipefail

usage() { echo "usage: $0 [--size MB]... BUILD_DIR [OUTLINE...]" >&2; exit 2; }
SIZES=()
while [ $# -ge 1 ] && [ "$1" = --size ]; do
  [ $# -ge 2 ] || usage
  case $2 in 0 | 1 | 4 | 13) ;; *) echo "site_bench.sh: --size is 1, 4, 13 or 0, not $2" >&2; exit 2 ;; esac
  [ "$2" = 0 ] || SIZES+=("$2")
  SIZE_GIVEN=1
  shift 2
done
[ -n "${SIZE_GIVEN:-}" ] || SIZES=(1 4 13)
[ $# -ge 1 ] || usage
HERE=$(cd "$(dirname "$0")" && pwd)
BUILD=$(cd "$1" && pwd)
shift
GEN=$BUILD/bench/quillmere_gen
CONVERT=${QUILLMERE_CONVERT:-$BUILD/quillmere-convert}
BEFORE=${QUILLMERE_CONVERT_BEFORE:-}
ENCODING=${QUILLMERE_ENCODING:-auto}
command -v chromium >/dev/null || { echo "site_bench.sh: chromium is not on PATH" >&2; exit 1; }
(cd "$HERE/../tests/e2e" && npm ci --no-audit --no-fund --loglevel=error </dev/null >/dev/null)

WORK=$(mktemp -d "${TMPDIR:-/tmp}/quillmere-site.XXXXXX")
trap 'rm -rf "$WORK"' EXIT

# Seconds between two $EPOCHREALTIME readings.
elapsed() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.6f", b - a }'; }
smaller() { awk -v a="$1" -v b="$2" 'BEGIN { print (a == "" || b < a) ? b : a }'; }

# The best of five exports of outline by converter, each into a directory emptied of the pages before.
export_time() { # converter outline
  local dir best="" start end
  dir=$(dirname "$2")
  for _ in 1 2 3 4 5; do
    find "$dir" -maxdepth 1 -type f ! -name "$(basename "$2")" -delete
    start=$EPOCHREALTIME
    "$1" --layout modern --encoding "$ENCODING" "$2" >/dev/null
    end=$EPOCHREALTIME
    best=$(smaller "$best" "$(elapsed "$start" "$end")")
  done
  echo "$best"
}

measure() { # outline filter query,more...
  local outline=$1 now before start
  shift
  now=$(export_time "$CONVERT" "$outline")
  if [ -n "$BEFORE" ]; then
    before=$(export_time "$BEFORE" "$outline")
    echo "export: ${now} s, the other build ${before} s ($(awk -v a="$now" -v b="$before" 'BEGIN { printf "%.2f", a / b }') x)"
  else
    echo "export: ${now} s"
  fi
  find "$(dirname "$outline")" -maxdepth 1 -type f ! -name "$(basename "$outline")" -delete
  start=$("$CONVERT" --layout modern --encoding "$ENCODING" "$outline")
  node "$HERE/site_bench.js" "$start" "$(stat -c %s "$outline")" "$@"
  echo
}

for mb in ${SIZES[@]+"${SIZES[@]}"}; do
  mkdir "$WORK/$mb"
  headings=()
  [ "$mb" = 13 ] && headings=(--headings 18000)
  "$GEN" "$mb" 20240611 "$WORK/$mb/outline.txt" "${headings[@]}"
  echo "== generated outline of $mb MB: $(grep -c '^\.' "$WORK/$mb/outline.txt") headings"
  measure "$WORK/$mb/outline.txt" castle 'pat,ience' '段,落全体'
done
for outline in "$@"; do
  name=$(basename "$outline")
  mkdir "$WORK/given-$name"
  cp "$outline" "$WORK/given-$name/$name"
  echo "== $outline: $(stat -c %s "$outline") bytes, $(grep -c '^\.' "$outline") headings"
  measure "$WORK/given-$name/$name" option 'opt,ions' 'オ,プション'
done
