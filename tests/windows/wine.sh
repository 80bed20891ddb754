#!/usr/bin/env bash
# Runs a Windows program under wine in the scratch prefix of the test run: QUILLMERE_WINEPREFIX, else
# build-windows/wineprefix beside this script's tree. The prefix is made on its first use.
set -euo pipefail
prefix=${QUILLMERE_WINEPREFIX:-$(cd "$(dirname "$0")/../.." && pwd)/build-windows/wineprefix}
export WINEPREFIX=$prefix WINEDEBUG=-all
mkdir -p "$prefix"
# Tests started together wait for the one that makes the prefix.
(
  flock 9
  [ -f "$prefix/system.reg" ] || wineboot -i >/dev/null 2>&1
) 9>"$prefix.lock"
exec wine "$@"
