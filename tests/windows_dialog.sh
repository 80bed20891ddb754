#!/usr/bin/env bash
# The Win32 dialog's tests (tests/win/), then the dialog itself, under wine in an X server of their own. The dialog
# is driven by keys as a user would drive it: started with an outline on its command line (a Japanese file name,
# given relative), the message of the load answered, the options changed with the keyboard, Export pressed and its
# question answered No, the About box opened from the window menu and closed, a second outline loaded through the
# system's open-file dialog, the dialog closed. Its pages must be those the Linux command writes for the same outline
# and options, byte for byte and under the same names.
#   tests/windows_dialog.sh WINDOWS_BUILD_DIR LINUX_BUILD_DIR
# QUILLMERE_WINEPREFIX, when set, is the wine prefix to use; by default WINDOWS_BUILD_DIR/wineprefix, made on its
# first use (which takes about 15 s).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
windows=$(cd "$1" && pwd)
linux=$(cd "$2" && pwd)
export WINEPREFIX=${QUILLMERE_WINEPREFIX:-$windows/wineprefix} WINEDEBUG=-all
# wine reads the command line in the locale's code page: a Japanese file name needs UTF-8.
export LC_ALL=C.UTF-8
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Two copies of one outline: one for the dialog, one for the command.
outline=ノート.txt
mkdir -p "$scratch/dialog" "$scratch/command"
cp examples/notes-ja.txt "$scratch/dialog/$outline"
cp examples/notes-ja.txt "$scratch/command/$outline"
# The outline the dialog loads last, through the open-file dialog, and does not export.
second=guide.txt
cp examples/guide.txt "$scratch/dialog/$second"
cp examples/guide.txt "$scratch/command/$second"
# The dialog writes the default style sheet where the linked one is missing, as its settings have it by default.
"$linux/quillmere-convert" --number --split-level 3 --write-stylesheet "$scratch/command/$outline" >/dev/null

# The windows come up in the X server of the wine session: one begun without it must end first.
wineserver --wait 2>/dev/null || true
(cd "$scratch/dialog" && xvfb-run --auto-servernum --server-args="-screen 0 800x600x24 -dpi 96" bash -c '
  set -euo pipefail
  echo "== the Win32 dialog'"'"'s tests under wine"
  QUILLMERE_EXE="$1/win/quillmere.exe" wine "$1/tests/win/quillmere_win_tests.exe" --gtest_brief=1
  echo "== the Win32 dialog under wine, driven by keys"
  bash "$2/tests/windows_dialog_keys.sh" "$1/win/quillmere.exe" "$3" "$4"
' bash "$windows" "$root" "$outline" "$second")

status=0
for page in "$scratch/command"/*.html "$scratch/command"/*.css; do
  name=$(basename "$page")
  if [ ! -f "$scratch/dialog/$name" ]; then
    echo "the dialog wrote no $name" >&2
    status=1
  elif ! cmp -s "$page" "$scratch/dialog/$name"; then
    echo "$name differs from the command's" >&2
    status=1
  fi
done
extra=$(cd "$scratch/dialog" && for f in *; do [ -f "$scratch/command/$f" ] || echo "$f"; done)
if [ -n "$extra" ]; then
  echo "the dialog wrote files the command did not: $extra" >&2
  status=1
fi
[ $status -eq 0 ] && echo "the dialog wrote the command's $(ls "$scratch/command"/*.html | wc -l) pages"
exit $status
