#!/usr/bin/env bash
# Takes docs/windows-dialog.png: the Win32 dialog of WINDOWS_BUILD_DIR (default build-windows) under wine, in an X
# server of its own, as it comes up.
#   docs/windows-screenshot.sh [WINDOWS_BUILD_DIR]
# QUILLMERE_WINEPREFIX, when set, is the wine prefix to use; by default WINDOWS_BUILD_DIR/wineprefix.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(cd "${1:-build-windows}" && pwd)
export WINEPREFIX=${QUILLMERE_WINEPREFIX:-$build/wineprefix} WINEDEBUG=-all
# The windows come up in the X server of the wine session: one begun without it must end first.
wineserver --wait 2>/dev/null || true
xvfb-run --auto-servernum --server-args="-screen 0 800x600x24 -dpi 96" bash -c '
  set -euo pipefail
  wine "$1/win/quillmere.exe" & app=$!
  trap "wineserver -k 2>/dev/null || true" EXIT
  # The dialog is the visible window with its caption; the first start of a wine prefix takes about 15 s.
  for _ in $(seq 300); do
    window=$(xdotool search --onlyvisible --name "HTML\$" 2>/dev/null | head -1 || true)
    [ -n "$window" ] && break
    sleep 0.2
  done
  [ -n "$window" ] || { echo "the dialog did not come up" >&2; exit 1; }
  sleep 0.5
  import -window "$window" docs/windows-dialog.png
' bash "$build"
echo "docs/windows-dialog.png: $(identify -format "%w x %h" docs/windows-dialog.png)"
