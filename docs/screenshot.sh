#!/usr/bin/env bash
# Takes docs/dialog.png: the dialog of BUILD_DIR (default build) in a real X window under Xvfb, as it comes up.
#   docs/screenshot.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
# The dialog is the mapped top-level window of class quillmere with the caption.
find='window=$(xwininfo -root -children | grep -F "\"quillmere\"" | grep -F "HTML" | awk "{print \$1}" | head -1)
  [ -n "$window" ] && xwininfo -id "$window" | grep -q "IsViewable" && echo "$window"'
QT_QPA_PLATFORM=xcb docs/screenshot_window.sh docs/dialog.png "$find" "$build/app/quillmere"
