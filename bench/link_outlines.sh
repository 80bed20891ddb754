#!/usr/bin/env bash
# Makes the three real outlines the smart link rule is judged on, from documentation Debian installs, and measures
# their links: the figures of quillmere_link_stats, a link report of each under the smart rule and a sheet of 40 of
# its links for a person to mark (bench/link_sample.py). Needs a build with -DQUILLMERE_BUILD_BENCH=ON and the
# packages manpages-ja, manpages-ja-dev (the Japanese manual pages), nodejs (its API reference) and python3.
#
#   bench/link_outlines.sh BUILD_DIR OUT_DIR [SEED]
#
# OUT_DIR receives
#   man-ja.txt   every Japanese manual page, a chapter each (about 14 MB; making it takes some minutes)
#   bash.txt     the Japanese manual page of bash alone: one long page
#   api.txt      the API reference of nodejs, a chapter per module
# and for each NAME of them NAME/NAME.txt with its pages, NAME.tsv (the link report) and NAME-sheet.tsv (the sheet,
# drawn with SEED, default 26).
set -euo pipefail

[ $# -ge 2 ] || { echo "usage: $0 BUILD_DIR OUT_DIR [SEED]" >&2; exit 2; }
BENCH=$(cd "$(dirname "$0")" && pwd)
BUILD=$(cd "$1" && pwd)
mkdir -p "$2"
OUT=$(cd "$2" && pwd)
SEED=${3:-26}
API=/usr/share/doc/nodejs/api
for need in /usr/share/man/ja/man1/bash.1.gz /usr/share/man/ja/man2/read.2.gz "$API/index.md"; do
  [ -e "$need" ] || { echo "$0: $need is missing (packages manpages-ja, manpages-ja-dev, nodejs)" >&2; exit 1; }
done

"$BENCH/man_outline.sh" "日本語マニュアル" "$OUT/man-ja.txt" /usr/share/man/ja/man*/*.gz
"$BENCH/man_outline.sh" "bash マニュアル" "$OUT/bash.txt" /usr/share/man/ja/man1/bash.1.gz
# The modules in the order of the reference's own table of contents.
mapfile -t modules < <(grep -o '([a-z_0-9]*\.md)' "$API/index.md" | tr -d '()' | sed "s|^|$API/|")
"$BENCH/markdown_outline.py" "API reference" "$OUT/api.txt" "${modules[@]}"

"$BUILD/bench/quillmere_link_stats" "$OUT/man-ja.txt" "$OUT/bash.txt" "$OUT/api.txt"
for name in man-ja bash api; do
  mkdir -p "$OUT/$name"
  cp "$OUT/$name.txt" "$OUT/$name/"
  "$BUILD/quillmere-convert" --links smart --link-report "$OUT/$name.tsv" "$OUT/$name/$name.txt" >/dev/null
  python3 "$BENCH/link_sample.py" "$OUT/$name.tsv" 40 "$SEED" >"$OUT/$name-sheet.tsv"
done
echo "Sheets to mark: $OUT/*-sheet.tsv; count the marks with bench/link_sample.py --count SHEET..."
