#!/usr/bin/env bash
# What docs/screenshot.sh and docs/windows-screenshot.sh share: starts a dialog in an X server of its own (Xvfb, no
# window manager, 96 dpi), in Japanese whatever the machine's locale, waits until its window is up and takes the
# picture of that window.
#   docs/screenshot_window.sh OUTPUT FIND COMMAND...
# FIND is shell code that prints the id of the dialog's window once it is up, and nothing before; COMMAND starts it.
set -euo pipefail
output=$1
find=$2
shift 2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# The messages' locale only, made for the run (from the locales package's sources) so that none needs to be
# installed: the dialogs speak Japanese, and the fonts are those of the machine's own locale.
localedef -i ja_JP -f UTF-8 "$scratch/ja_JP.UTF-8"
unset LC_ALL
env LOCPATH="$scratch" LC_MESSAGES=ja_JP.UTF-8 xvfb-run --auto-servernum --server-args="-screen 0 800x600x24 -dpi 96" bash -c '
  set -euo pipefail
  output=$1
  find=$2
  shift 2
  "$@" &
  app=$!
  trap "kill $app 2>/dev/null || true" EXIT
  # The first start of a wine prefix takes about 15 s.
  window=
  for _ in $(seq 300); do
    window=$(eval "$find" 2>/dev/null || true)
    [ -n "$window" ] && break
    sleep 0.2
  done
  [ -n "$window" ] || { echo "the dialog did not come up" >&2; exit 1; }
  sleep 0.5
  import -window "$window" "$output"
' bash "$output" "$find" "$@"
echo "$output: $(identify -format "%w x %h" "$output")"
