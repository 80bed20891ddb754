#!/usr/bin/env bash
# Drives quillmere.exe under wine in the X server of DISPLAY by keys, from the current directory (see
# windows_dialog.sh): loads OUTLINE from the command line, numbers the headings, splits at level 3, exports and
# answers the question No, opens and closes the About box through the window menu, loads a second outline through the
# open-file dialog, then closes the dialog. The locale
# of windows_dialog.sh (C.UTF-8) gives a user's interface in English: the dialog's texts are its English ones.
#   windows_dialog_keys.sh QUILLMERE_EXE OUTLINE SECOND
# SECOND, an outline of an ASCII name beside OUTLINE, is loaded last through the system's open-file dialog.
set -euo pipefail
exe=$1
outline=$2
second=$3

wine "$exe" "$outline" &
app=$!
trap 'wineserver -k 2>/dev/null || true' EXIT

# The visible window whose caption matches the pattern; fails after 60 s (the first start of a wine prefix takes
# about 15).
wait_window() {
  local window
  for _ in $(seq 300); do
    window=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true)
    if [ -n "$window" ]; then
      echo "$window"
      return 0
    fi
    sleep 0.2
  done
  echo "no window $2 came up" >&2
  return 1
}

# Keys go to the window that has the X input focus; with no window manager, the test gives it.
keys() {
  local window=$1
  shift
  xdotool windowfocus --sync "$window" key --delay 50 "$@"
}

# Message boxes have the program's name as their caption.
box=$(wait_window '^quillmere$' 'for the load ("The outline was loaded.")')
keys "$box" Return
dialog=$(wait_window "^[A-Z]:\\\\.*\\\\${outline//./\\.}\$" 'with the full path of the outline as its caption')

# From "Quit" ("終了"), which has the focus since the start, Tab visits "Load", "Export", the two check boxes and the
# style sheet box, then the checked split level (a Win32 radio button is a tab stop while it is checked), so seven
# tabs reach "Number headings". Space checks it, Up moves to the split level "3" and checks it, and four Shift+Tabs
# lead back over the style sheet's controls to "Export".
keys "$dialog" Tab Tab Tab Tab Tab Tab Tab space Up shift+Tab shift+Tab shift+Tab shift+Tab Return
box=$(wait_window '^quillmere$' 'with the question "Open the pages just written?"')
# Yes has the focus; Tab moves to No.
keys "$box" Tab Return
# Waits until no visible window's caption matches the pattern; fails after 10 s.
wait_gone() {
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
    sleep 0.2
  done
  echo "$2 did not close" >&2
  return 1
}
wait_gone '^quillmere$' 'the question'

# Alt+Space opens the window menu; Up goes round to its last entry, "&About Quillmere...", and Enter opens the About
# box, which Esc closes.
keys "$dialog" alt+space Up Return
about=$(wait_window '^About Quillmere$' '"About Quillmere" from the window menu')
keys "$about" Escape
wait_gone '^About Quillmere$' 'the About box'

# "Load" (Shift+Tab from "Export", which had the focus) opens the system's open-file dialog, whose file name box has
# the focus; SECOND is loaded from it, and the caption names it.
keys "$dialog" shift+Tab Return
open=$(wait_window '^Open$' 'the open-file dialog')
xdotool windowfocus --sync "$open" type --delay 50 "$second"
keys "$open" Return
box=$(wait_window '^quillmere$' 'for the load from the open-file dialog')
keys "$box" Return
wait_window "^[A-Z]:\\\\.*\\\\${second//./\\.}\$" 'with the full path of the file chosen as its caption' >/dev/null
keys "$dialog" Escape

for _ in $(seq 100); do
  if ! kill -0 $app 2>/dev/null; then
    wait $app
    exit $?
  fi
  sleep 0.2
done
echo "the dialog did not end on Esc" >&2
exit 1
