#!/usr/bin/env bash
# The Windows command beside the Linux one: on the same outlines with the same options both write the same pages,
# byte for byte, under the same names, and say the same. Then what only Windows has: paths with drive letters and
# Japanese folders given relative and absolute, a re-export that replaces its pages, a read-only page kept, titles
# that Windows cannot take as names. The outlines are small: wine is slow at creating files.
#   compare.sh LINUX_BUILD WINDOWS_BUILD   (quillmere-convert in the one, quillmere-convert.exe in the other)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
linux=$(cd "$1" && pwd)/quillmere-convert
windows=$(cd "$2" && pwd)/quillmere-convert.exe
wine=$here/wine.sh
prefix=${QUILLMERE_WINEPREFIX:-$root/build-windows/wineprefix}
export QUILLMERE_WINEPREFIX=$prefix
"$wine" cmd /c exit >/dev/null 2>&1 # makes the prefix

# Work on the prefix's drive C, as a Windows user would, where the Windows side is C:\compare.
scratch=$prefix/drive_c/compare
rm -rf "$scratch"
mkdir -p "$scratch"
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# Runs the Linux command in linux/CASE and the Windows one in windows/CASE with the same arguments; each side's
# status, output and errors go to its .status, .out and .err beside the case's folder. wine's Windows is an
# English one, so the Linux command runs in an English locale too.
run_both() { # case, arguments...
  local name=$1
  shift
  (cd "$scratch/linux/$name" && set +e && env LC_ALL=C.UTF-8 "$linux" "$@" >"../$name.out" 2>"../$name.err"; echo $? >"../$name.status")
  (cd "$scratch/windows/$name" && set +e && "$wine" "$windows" "$@" >"../$name.out" 2>"../$name.err"
   echo $? >"../$name.status")
}

# A case's folder on both sides, holding the outlines given.
make_case() { # case, files...
  local name=$1
  shift
  mkdir -p "$scratch/linux/$name" "$scratch/windows/$name"
  for side in linux windows; do cp "$@" "$scratch/$side/$name/"; done
}

same_pages() { # case
  local name=$1
  if ! diff -r "$scratch/linux/$name" "$scratch/windows/$name" >"$scratch/$name.diff"; then
    fail "$name: the pages differ"
    head -20 "$scratch/$name.diff" >&2
  fi
}

same_status() { # case
  local name=$1
  [ "$(cat "$scratch/linux/$name.status")" = "$(cat "$scratch/windows/$name.status")" ] ||
    fail "$name: exit status $(cat "$scratch/windows/$name.status") on Windows, $(cat "$scratch/linux/$name.status") on Linux"
}

# The Windows command's standard output: the frameset pages in C:\compare\windows\CASE, in UTF-8, one a line.
expect_out() { # case, page names...
  local name=$1 expected=""
  shift
  for page in "$@"; do expected+="C:\\compare\\windows\\$name\\$page"$'\n'; done
  [ "$(cat "$scratch/windows/$name.out"; echo x)" = "${expected}x" ] ||
    fail "$name: printed $(cat "$scratch/windows/$name.out"), not ${expected}"
}

iconv -f UTF-8 -t CP932 "$root/examples/notes-ja.txt" >"$scratch/sjis.txt"

echo "== the same pages from Linux and Windows"
make_case examples "$root/examples/guide.txt" "$root/examples/notes-ja.txt"
run_both examples guide.txt notes-ja.txt
make_case cp932 "$scratch/sjis.txt"
run_both cp932 sjis.txt
make_case modern "$root/examples/guide.txt" "$root/examples/notes-ja.txt"
run_both modern --layout modern -j 2 guide.txt notes-ja.txt
make_case smart "$root/examples/guide.txt"
run_both smart --links smart --link-report report.tsv guide.txt
make_case numbered "$root/examples/notes-ja.txt"
run_both numbered --number --split-level 3 notes-ja.txt
for name in examples cp932 modern smart numbered; do
  same_pages "$name"
  same_status "$name"
  [ "$(cat "$scratch/windows/$name.status")" = 0 ] || fail "$name: exit status $(cat "$scratch/windows/$name.status")"
  [ -s "$scratch/windows/$name.err" ] && fail "$name: $(cat "$scratch/windows/$name.err")"
done
expect_out examples Guideindex.html 覚え書きindex.html
expect_out modern Guideindex.html 覚え書きindex.html
[ -f "$scratch/windows/cp932/覚え書きindex.html" ] || fail "cp932: the Japanese title does not name the pages"
grep -q 'charset=Shift_JIS' "$scratch/windows/cp932/覚え書きindex.html" || fail "cp932: not declared Shift_JIS"

echo "== the same messages and statuses"
printf 'no heading here\n' >"$scratch/plain.txt"
make_case messages "$scratch/plain.txt" "$root/examples/guide.txt"
for args in "--split-level 9 guide.txt" "plain.txt" "--watch guide.txt plain.txt" "--encoding latin1 guide.txt"; do
  # shellcheck disable=SC2086
  run_both messages $args
  same_status messages
  cmp -s "$scratch/linux/messages.err" "$scratch/windows/messages.err" ||
    fail "messages ($args): Windows says $(cat "$scratch/windows/messages.err"), Linux $(cat "$scratch/linux/messages.err")"
done

echo "== paths with Japanese folders, relative and absolute"
mkdir -p "$scratch/windows/paths/日本語/資料"
cp "$root/examples/guide.txt" "$scratch/windows/paths/日本語/資料/"
(cd "$scratch/windows/paths" && "$wine" "$windows" '日本語\資料\guide.txt' >../paths.out 2>../paths.err) ||
  fail "relative Japanese path: $(cat "$scratch/windows/paths.err")"
expect_out paths '日本語\資料\Guideindex.html'
rm "$scratch/windows/paths/日本語/資料/Guideindex.html"
(cd / && "$wine" "$windows" 'C:\compare\windows\paths\日本語\資料\guide.txt' >"$scratch/windows/paths.out" 2>&1) ||
  fail "absolute Japanese path: $(cat "$scratch/windows/paths.out")"
expect_out paths '日本語\資料\Guideindex.html'
mkdir -p "$scratch/linux/paths/日本語/資料"
cp "$root/examples/guide.txt" "$scratch/linux/paths/日本語/資料/"
(cd "$scratch/linux/paths" && "$linux" 日本語/資料/guide.txt >/dev/null)
same_pages paths

# In a terminal wine gives the program a console, which shows what the program writes to it with WriteConsoleW:
# the path comes to the terminal as the characters it names, where UTF-8 written as bytes would be read in the
# console's code page.
rm "$scratch/windows/paths/日本語/資料/Guideindex.html"
shown=$(cd "$scratch/windows/paths" && script -qec "$(printf '%q ' "$wine" "$windows" '日本語\資料\guide.txt')" /dev/null |
  tr -d '\r' | sed 's/\x1b\[[?0-9;]*[a-zA-Z]//g')
[ "$shown" = 'C:\compare\windows\paths\日本語\資料\Guideindex.html' ] || fail "console: showed $shown"

echo "== a re-export replaces its pages; a read-only page is kept"
mkdir -p "$scratch/windows/again"
printf '.Again\nfirst\n..Part\n' >"$scratch/windows/again/again.txt"
(cd "$scratch/windows/again" && "$wine" "$windows" again.txt >/dev/null 2>&1) || fail "again: the first export"
printf '.Again\nsecond\n..Part\n' >"$scratch/windows/again/again.txt"
(cd "$scratch/windows/again" && "$wine" "$windows" again.txt >/dev/null 2>&1) || fail "again: the second export"
grep -q second "$scratch/windows/again/Againcontent1.html" || fail "again: the page was not replaced"
ls -A "$scratch/windows/again" | grep -q '^\.qm-' && fail "again: a temporary file is left"
# wine shows a file without write permission as read-only.
chmod a-w "$scratch/windows/again/Againcontent2.html"
before=$(cat "$scratch/windows/again/Againcontent2.html")
printf '.Again\nthird\n..Part\nchanged\n' >"$scratch/windows/again/again.txt"
set +e
(cd "$scratch/windows/again" && "$wine" "$windows" again.txt >../again.out 2>../again.err)
status=$?
set -e
[ "$status" = 3 ] || fail "read-only page: exit status $status, not 3"
[ "$(cat "$scratch/windows/again.err")" = 'C:\compare\windows\again\Againcontent2.html: read-only, kept as it is' ] ||
  fail "read-only page: said $(cat "$scratch/windows/again.err")"
[ "$(cat "$scratch/windows/again/Againcontent2.html")" = "$before" ] || fail "read-only page: it was changed"
grep -q third "$scratch/windows/again/Againcontent1.html" || fail "read-only page: the others were not written"

echo "== titles that Windows cannot take as names"
mkdir -p "$scratch/windows/names"
printf '.Q: and A\nbody\n' >"$scratch/windows/names/qa.txt"
printf '.CON\nbody\n' >"$scratch/windows/names/device.txt"
(cd "$scratch/windows/names" && "$wine" "$windows" qa.txt device.txt >../names.out 2>../names.err) ||
  fail "names: $(cat "$scratch/windows/names.err")"
expect_out names 'Q_ and Aindex.html' '_CONindex.html'
for page in 'Q_ and Acontent1.html' 'Q_ and Atree.html' _CONcontent1.html _CONtree.html; do
  [ -f "$scratch/windows/names/$page" ] || fail "names: $page is missing"
done
grep -q 'href="_CON.css"' "$scratch/windows/names/_CONcontent1.html" || fail "names: the style sheet is not _CON.css"

echo "== the watch mode: a save exports again, Ctrl+C ends it"
# wine hands a SIGINT to the program as the console's Ctrl+C.
mkdir -p "$scratch/windows/watch"
printf '.Watched\nfirst\n' >"$scratch/windows/watch/w.txt"
lines_within() { # count, file: waits up to 30 s for the file to hold count lines
  for _ in $(seq 300); do
    [ "$(wc -l <"$2")" -ge "$1" ] && return 0
    sleep 0.1
  done
  return 1
}
(cd "$scratch/windows/watch" && set +e && timeout 120 "$wine" "$windows" --watch w.txt >../watch.out 2>../watch.err
 echo $? >../watch.status) &
watcher=$!
touch "$scratch/windows/watch.out"
lines_within 1 "$scratch/windows/watch.out" || fail "watch: no first export"
# An editor that saves by writing a new file and renaming it over the old one.
printf '.Watched\nsecond\n' >"$scratch/windows/watch/w.new"
mv "$scratch/windows/watch/w.new" "$scratch/windows/watch/w.txt"
lines_within 2 "$scratch/windows/watch.out" || fail "watch: the save was not exported"
grep -q second "$scratch/windows/watch/Watchedcontent1.html" || fail "watch: the page is not the saved outline's"
# The program itself, as wine names it: Z: and the path, with "\" for "/".
as_wine_names_it="Z:${windows//\//\\} --watch w.txt"
for process in /proc/[0-9]*; do
  # wine pads the command line with NULs.
  [ "$({ tr -s '\0' ' ' <"$process/cmdline"; } 2>/dev/null)" = "$as_wine_names_it " ] && kill -INT "${process#/proc/}"
done
wait "$watcher"
[ "$(cat "$scratch/windows/watch.status")" = 0 ] ||
  fail "watch: Ctrl+C ended it with status $(cat "$scratch/windows/watch.status")"
[ "$(wc -l <"$scratch/windows/watch.out")" = 2 ] || fail "watch: printed $(cat "$scratch/windows/watch.out")"
grep -q ' C:\\compare\\windows\\watch\\Watchedindex.html$' "$scratch/windows/watch.out" ||
  fail "watch: printed $(cat "$scratch/windows/watch.out")"

if [ "$failures" -gt 0 ]; then
  echo "$failures checks failed; the cases are in $scratch" >&2
  exit 1
fi
rm -rf "$scratch"
echo "the Windows command: all checks passed"
