#!/usr/bin/env bash
# Writes an outline of installed manual pages, for measuring cross-links on real text: a root heading TITLE, a
# chapter per page named as references name it ("passwd(5)"), a section per manual section ("名前", "書式",
# "オプション", ...), a subsection per indented sub-title, and in the option sections a heading per option ("-l" for
# a line "-l, --lock") with its description as body.
#
#   bench/man_outline.sh TITLE OUT PAGE_FILE...
#
# PAGE_FILE is a manual page source such as /usr/share/man/ja/man1/passwd.1.gz; each page is rendered one paragraph
# to a line. A page that is another's under a second name, a symbolic link or a source that only includes the
# other (".so man3/other.3"), is skipped: it would repeat that page.
set -euo pipefail

[ $# -ge 3 ] || { echo "usage: $0 TITLE OUT PAGE_FILE..." >&2; exit 2; }
title=$1
out=$2
shift 2

{
  echo ".$title"
  for page in "$@"; do
    [ -L "$page" ] && continue
    [ "$(zcat -f "$page" | grep -v '^\.\\"' | grep -cv '^\.so ')" -gt 0 ] || continue
    name=$(basename "$page" .gz)
    echo "..${name%.*}(${name##*.})"
    # A body line that begins with a dot would be read as a heading; a space in front keeps it body text.
    LC_ALL=C.UTF-8 MANWIDTH=10000 man -l "$page" 2>/dev/null | col -bx | awk '
      function body(line) { return line ~ /^\./ ? " " line : line }
      NR == 1 || /        +[A-Za-z0-9_.-]+\([0-9a-z]+\) *$/ { next }
      /^[ \t]*$/ { next }
      /^[^ ]/ { print "..." $0; options = ($0 ~ /オプション|OPTIONS/); next }
      /^   [^ ]/ { sub(/^ +/, ""); print "...." $0; next }
      options && /^       -/ {
        sub(/^ +/, ""); opt = $0; sub(/[ ,].*/, "", opt); print "....." opt
        rest = substr($0, length(opt) + 1); sub(/^[ ,]+/, "", rest); if (rest != "") print body(rest); next }
      { sub(/^ +/, ""); print body($0) }'
  done
} >"$out"
