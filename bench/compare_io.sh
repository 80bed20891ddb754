#!/usr/bin/env bash
# Whole-program cost against the I/O floor, measured in one run: quillmere-convert on a generated 13 MB outline with
# 18,000 headings (best of 3), against cat of the input to /dev/null plus writing, in the same directory, as many
# bytes as the export wrote (best of 3).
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
remove_pages() { find "$WORK" -type f ! -name outline.txt -delete; }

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
output_bytes=$(find "$WORK" -type f ! -name outline.txt -printf '%s\n' | awk '{ s += $1 } END { print s + 0 }')
pages=$(find "$WORK" -type f ! -name outline.txt | wc -l)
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

if [ -z "$best" ]; then
  if [ "$status" -eq 124 ]; then
    echo "  quillmere-convert did not finish within ${TIMEOUT} s"
    echo "  I/O floor (cat of the input only; the export's size is unknown): ${floor} s"
    awk -v t="$TIMEOUT" -v f="$floor" 'BEGIN { printf "  ratio: more than %.0f (target at most 10)\n", t / f }'
  else
    echo "  quillmere-convert failed (exit $status)"
  fi
  exit 0
fi
echo "  export: $((output_bytes / 1024)) KiB in $pages files"
echo "  quillmere-convert, best of $RUNS: $best s"
echo "  I/O floor, best of $RUNS:         $floor s"
awk -v c="$best" -v f="$floor" 'BEGIN { printf "  ratio: %.2f (target at most 10)\n", c / f }'
