#!/usr/bin/env bash
# Takes docs/dialog.png: the dialog of BUILD_DIR (default build) in a real X window under Xvfb, as it comes up.
#   docs/screenshot.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
xvfb-run --auto-servernum --server-args="-screen 0 800x600x24 -dpi 96" bash -c '
  set -euo pipefail
  QT_QPA_PLATFORM=xcb "$1/app/quillmere" & app=$!
  trap "kill $app" EXIT
  # The dialog is the mapped top-level window of class quillmere with the caption; wait until it is there.
  for _ in $(seq 50); do
    window=$(xwininfo -root -children | grep -F "\"quillmere\"" | grep -F "HTML" | awk "{print \$1}" | head -1 || true)
    [ -n "$window" ] && xwininfo -id "$window" | grep -q "IsViewable" && break
    window=
    sleep 0.2
  done
  [ -n "$window" ] || { echo "the dialog did not come up" >&2; exit 1; }
  sleep 0.5
  import -window "$window" docs/dialog.png
' bash "$build"
echo "docs/dialog.png: $(identify -format "%w x %h" docs/dialog.png)"
