#!/usr/bin/env bash
# Runs the engine benchmarks one at a time, then measures the peak memory of quillmere-convert on the 64 MB outline
# and compares the whole program with the I/O floor (compare_io.sh). Needs a Release build with
# -DQUILLMERE_BUILD_BENCH=ON; ./quillmere.sh bench makes one and calls this.
#
#   bench/run.sh BUILD_DIR
#
# QUILLMERE_BENCH_TIMEOUT  seconds one benchmark or one program run may take (default 300); a slower one is
#                          reported as unfinished and the others still run
# QUILLMERE_BENCH_FILTER   regular expression of the benchmarks to run (default: all)
set -euo pipefail

[ $# -eq 1 ] || { echo "usage: $0 BUILD_DIR" >&2; exit 2; }
BENCH_DIR=$(cd "$(dirname "$0")" && pwd)
BUILD=$(cd "$1" && pwd)
BENCH=$BUILD/bench/quillmere_bench
GEN=$BUILD/bench/quillmere_gen
CONVERT=$BUILD/quillmere-convert
TIMEOUT=${QUILLMERE_BENCH_TIMEOUT:-300}
FILTER=${QUILLMERE_BENCH_FILTER:-.}
# The seed the benchmark binary generates its outlines with, so the memory run converts the very same 64 MB outline.
SEED=20240611
export QUILLMERE_BENCH_TIMEOUT=$TIMEOUT

WORK=$(mktemp -d "${TMPDIR:-/tmp}/quillmere-bench.XXXXXX")
trap 'rm -rf "$WORK"' EXIT

echo "Cores (nproc): $(nproc)"
echo "Time limit per run: ${TIMEOUT} s"
echo

# The rows of a benchmark CSV file as "name real_ms iterations bytes_per_second headings out_bytes error", "-" for
# what a benchmark does not report; the counter columns differ between benchmarks and context lines come first.
csv_rows() {
  awk -F, '{ gsub(/"/, "") } $1 == "name" { for (i = 1; i <= NF; i++) col[$i] = i; next }
    $1 ~ /^BM_/ {
      out = ("out_bytes" in col) ? $col["out_bytes"] : "-"
      error = $col["error_occurred"] == "true" ? "error" : "-"
      print $1, $col["real_time"], $col["iterations"], $col["bytes_per_second"], $col["headings"], out, error
    }' "$1"
}

print_row() {
  csv_rows "$1" | awk '{
    if ($7 == "error") { printf "  %-46s failed\n", $1; next }
    out = $6 == "-" ? sprintf("%9s", "-") : sprintf("%9.1f", $6 / 1048576)
    printf "  %-46s %10.1f %6d %9.1f %9d %s\n", $1, $2, $3, $4 / 1048576, $5, out
  }'
}

# Each benchmark runs in a process of its own under the time limit, so one that is still slow does not stop the rest.
mapfile -t names < <("$BENCH" --benchmark_list_tests --benchmark_filter="$FILTER")
printf '  %-46s %10s %6s %9s %9s %9s\n' Benchmark "time ms" iters "MB/s" headings "out MB"
for i in "${!names[@]}"; do
  name=${names[$i]}
  log=$WORK/bench-$i.log
  status=0
  timeout "$TIMEOUT" "$BENCH" --benchmark_filter="^${name}\$" --benchmark_out="$WORK/bench-$i.csv" \
    --benchmark_out_format=csv >"$log" 2>&1 || status=$?
  if [ $status -eq 124 ]; then
    printf '  %-46s did not finish within %s s\n' "$name" "$TIMEOUT"
  elif [ $status -ne 0 ]; then
    printf '  %-46s failed (exit %s):\n' "$name" "$status"
    sed 's/^/    /' "$log"
  else
    print_row "$WORK/bench-$i.csv"
  fi
done
echo "  (real time per iteration; MB/s of outline input; out MB: page bytes one export writes, discarded in memory)"

# Real time in ms of each finished benchmark: "name time".
for csv in "$WORK"/bench-*.csv; do
  [ -e "$csv" ] && csv_rows "$csv"
done | awk '$7 != "error" { print $1, $2 }' >"$WORK/times"

ratio() { # LABEL BIG SMALL EXPECTATION
  awk -v label="$1" -v big="$2" -v small="$3" -v note="$4" '
    index($1, big "/") == 1 { b = $2 } index($1, small "/") == 1 { s = $2 }
    END {
      if (b != "" && s != "") printf "  %-44s %7.2f  (%s)\n", label, b / s, note
      else printf "  %-44s    n/a  (not both finished)\n", label
    }' "$WORK/times"
}
echo
echo "Scaling (real time ratios):"
ratio "Load+Export 64 MB / 16 MB" BM_LoadExport/MB:64 BM_LoadExport/MB:16 "target at most 4.5"
ratio "Load 64 MB / 16 MB" BM_Load/MB:64 BM_Load/MB:16 "4 is linear"
ratio "100,000 / 25,000 mentions" BM_ManyMentions/count:100000 BM_ManyMentions/count:25000 "4 is linear, 16 quadratic"
ratio "100,000 / 25,000 tags" BM_ManyTags/count:100000 BM_ManyTags/count:25000 "4 is linear, 16 quadratic"

echo
echo "Peak memory of quillmere-convert on the 64 MB outline:"
if [ ! -x /usr/bin/time ]; then
  echo "  skipped: /usr/bin/time is missing (Debian package 'time')"
else
  mkdir "$WORK/memory"
  outline=$WORK/memory/outline.txt
  "$GEN" 64 "$SEED" "$outline"
  status=0
  /usr/bin/time -v -o "$WORK/memory.time" timeout "$TIMEOUT" "$CONVERT" "$outline" >/dev/null || status=$?
  input_bytes=$(stat -c %s "$outline")
  peak_kb=$(awk -F': ' '/Maximum resident set size/ { print $2 }' "$WORK/memory.time")
  elapsed=$(awk -F': ' '/Elapsed \(wall clock\)/ { print $2 }' "$WORK/memory.time")
  awk -v input="$input_bytes" -v peak="$peak_kb" -v elapsed="$elapsed" 'BEGIN {
    mb = 1048576; limit = 4 * input + 30 * mb
    printf "  input %.1f MB, peak resident %.1f MB = %.2f x input", input / mb, peak * 1024 / mb, peak * 1024 / input
    printf " (target at most 4 x input + 30 MB = %.0f MB), wall %s\n", limit / mb, elapsed
  }'
  if [ $status -eq 124 ]; then
    echo "  quillmere-convert did not finish within ${TIMEOUT} s: the peak is the one reached until it was stopped"
  elif [ $status -ne 0 ]; then
    echo "  quillmere-convert failed (exit $status)"
  fi
  rm -rf "$WORK/memory"
fi

echo
"$BENCH_DIR/compare_io.sh" "$BUILD"
