#!/usr/bin/env bash
# Whole-program cost against the I/O floor, measured in one run: quillmere-convert on a generated 13 MB outline with
# 18,000 headings (best of 3), against three floors (best of 3 each): cat of the input to /dev/null plus writing as
# many bytes as the export wrote into one file; reading the input plus writing the same number of files with the
# same sizes (quillmere_io_floor), which is what an export of many pages cannot go below; and the same files each
# written the way the export writes its pages so that none is ever seen half-written (quillmere_io_floor --whole).
#
#   bench/compare_io.sh BUILD_DIR
#
# QUILLMERE_BENCH_TIMEOUT  seconds one conversion may take (default 300)
set -euo pipefail

[ $# -eq 1 ] || { echo "usage: $0 BUILD_DIR" >&2; exit 2; }
BUILD=$(cd "$1" && pwd)
GEN=$BUILD/bench/quillmere_gen
CONVERT=$BUILD/quillmere-convert
TIMEOUT=${QUILLMERE_BENCH_TIMEOUT:-300}
RUNS=3

WORK=$(mktemp -d "${TMPDIR:-/tmp}/quillmere-io.XXXXXX")
trap 'rm -rf "$WORK"' EXIT
INPUT=$WORK/outline.txt
FLOOR_FILE=$WORK/floor.bin

# Seconds between two $EPOCHREALTIME readings; no process is started inside the timed span.
elapsed() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.6f", b - a }'; }
smaller() { awk -v a="$1" -v b="$2" 'BEGIN { print (a == "" || b < a) ? b : a }'; }
remove_pages() { find "$WORK" -type f ! -name outline.txt ! -name sizes -delete; }

"$GEN" 13 20240611 "$INPUT" --headings 18000
input_bytes=$(stat -c %s "$INPUT")
echo "Whole program against the I/O floor (cores: $(nproc))"
echo "  outline: $((input_bytes / 1024)) KiB, $(grep -c '^\.' "$INPUT") headings"

best=""
for _ in $(seq $RUNS); do
  remove_pages
  status=0
  start=$EPOCHREALTIME
  timeout "$TIMEOUT" "$CONVERT" "$INPUT" >/dev/null || status=$?
  end=$EPOCHREALTIME
  if [ $status -ne 0 ]; then break; fi
  best=$(smaller "$best" "$(elapsed "$start" "$end")")
done
find "$WORK" -type f ! -name outline.txt ! -name 'sizes*' -printf '%s\n' >"$WORK/sizes.tmp"
mv "$WORK/sizes.tmp" "$WORK/sizes"
output_bytes=$(awk '{ s += $1 } END { print s + 0 }' "$WORK/sizes")
pages=$(wc -l <"$WORK/sizes")
remove_pages

floor=""
for _ in $(seq $RUNS); do
  rm -f "$FLOOR_FILE"
  start=$EPOCHREALTIME
  cat "$INPUT" >/dev/null
  head -c "$output_bytes" /dev/zero >"$FLOOR_FILE"
  end=$EPOCHREALTIME
  floor=$(smaller "$floor" "$(elapsed "$start" "$end")")
done
rm -f "$FLOOR_FILE"

# The same bytes in the same number of files, each of its page's size: an export of many pages cannot cost less
# than creating them.
FLOOR_DIR=$WORK/floor
files_floor=""
whole_floor=""
for _ in $(seq $RUNS); do
  for mode in plain whole; do
    rm -rf "$FLOOR_DIR"
    mkdir "$FLOOR_DIR"
    start=$EPOCHREALTIME
    if [ $mode = plain ]; then
      "$BUILD/bench/quillmere_io_floor" "$INPUT" "$FLOOR_DIR" <"$WORK/sizes"
    else
      "$BUILD/bench/quillmere_io_floor" --whole "$INPUT" "$FLOOR_DIR" <"$WORK/sizes"
    fi
    end=$EPOCHREALTIME
    if [ $mode = plain ]; then
      files_floor=$(smaller "$files_floor" "$(elapsed "$start" "$end")")
    else
      whole_floor=$(smaller "$whole_floor" "$(elapsed "$start" "$end")")
    fi
  done
done
rm -rf "$FLOOR_DIR"

if [ -z "$best" ]; then
  if [ "$status" -eq 124 ]; then
    echo "  quillmere-convert did not finish within ${TIMEOUT} s"
    echo "  I/O floor (cat of the input only; the export's size is unknown): ${floor} s"
    awk -v t="$TIMEOUT" -v f="$floor" 'BEGIN { printf "  ratio: more than %.0f (target at most 1.5 on 4 or more cores)\n", t / f }'
  else
    echo "  quillmere-convert failed (exit $status)"
  fi
  exit 0
fi
echo "  export: $((output_bytes / 1024)) KiB in $pages files"
echo "  quillmere-convert, best of $RUNS: $best s"
echo "  I/O floor, one file, best of $RUNS:        $floor s"
echo "  I/O floor, the same files, best of $RUNS:  $files_floor s"
echo "  I/O floor, the same files each written whole (unnamed, then linked), best of $RUNS: $whole_floor s"
awk -v c="$best" -v f="$floor" 'BEGIN { printf "  ratio to the one-file floor:   %.2f\n", c / f }'
awk -v c="$best" -v f="$files_floor" 'BEGIN { printf "  ratio to the same-files floor: %.2f (target at most 1.5 on 4 or more cores)\n", c / f }'
awk -v c="$best" -v f="$whole_floor" 'BEGIN { printf "  ratio to the same files written whole: %.2f\n", c / f }'
