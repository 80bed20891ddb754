#!/usr/bin/env bash
# Takes docs/windows-dialog.png: the Win32 dialog of WINDOWS_BUILD_DIR (default build-windows) under wine, in an X
# server of its own, as it comes up.
#   docs/windows-screenshot.sh [WINDOWS_BUILD_DIR]
# QUILLMERE_WINEPREFIX, when set, is the wine prefix to use; by default WINDOWS_BUILD_DIR/wineprefix.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(cd "${1:-build-windows}" && pwd)
export WINEPREFIX=${QUILLMERE_WINEPREFIX:-$build/wineprefix} WINEDEBUG=-all
# The windows come up in the X server of the wine session: one begun without it must end first, and this one ends
# with the picture.
wineserver --wait 2>/dev/null || true
trap 'wineserver -k 2>/dev/null || true' EXIT
# The dialog is the visible window with its caption.
docs/screenshot_window.sh docs/windows-dialog.png 'xdotool search --onlyvisible --name "HTML\$" | head -1' \
  wine "$build/win/quillmere.exe"
