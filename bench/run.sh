#!/usr/bin/env bash
# Runs the engine benchmarks one at a time, then measures the peak memory of quillmere-convert on the 64 MB outline,
# converts the hostile outlines at four sizes each (stress.sh) and compares the whole program with the I/O floor
# (compare_io.sh). Needs a Release build with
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

# One benchmark's CSV file (context lines first; the counter columns differ between benchmarks) summed up as
# "name median_ms best_ms median_bytes_per_second headings out_bytes" over its repetitions, or "name error".
summary() {
  awk -F, '{ gsub(/"/, "") } $1 == "name" { for (i = 1; i <= NF; i++) col[$i] = i; next }
    $1 ~ /^BM_/ {
      name = $1; kind = "run"
      if (match(name, /_(mean|median|stddev|cv)$/)) { kind = substr(name, RSTART + 1); name = substr(name, 1, RSTART - 1) }
      sub(/\/min_time:[^\/]*/, "", name); sub(/\/repeats:[0-9]+/, "", name)
      if ($col["error_occurred"] == "true") failed = 1
      t = $col["real_time"] + 0
      if (kind == "run") { if (best == "" || t < best) best = t; one = t; one_bps = $col["bytes_per_second"] }
      if (kind == "median") { median = t; bps = $col["bytes_per_second"] }
      if (kind == "run") { headings = $col["headings"]; out = ("out_bytes" in col) ? $col["out_bytes"] : "-" }
    }
    END {
      if (failed || best == "") { print name, "error"; exit }
      if (median == "") { median = one; bps = one_bps }
      print name, median, best, bps, headings, out
    }' "$1"
}

print_row() {
  awk '{
    if ($2 == "error") { printf "  %-28s failed\n", $1; next }
    out = $6 == "-" ? sprintf("%9s", "-") : sprintf("%9.1f", $6 / 1048576)
    printf "  %-28s %10.1f %10.1f %9.1f %9d %s\n", $1, $2, $3, $4 / 1048576, $5, out
  }' "$1"
}

# Each benchmark runs in a process of its own under the time limit, so one that is still slow does not stop the rest.
mapfile -t names < <("$BENCH" --benchmark_list_tests --benchmark_filter="$FILTER")
printf '  %-28s %10s %10s %9s %9s %9s\n' Benchmark "median ms" "best ms" "MB/s" headings "out MB"
for i in "${!names[@]}"; do
  name=${names[$i]}
  status=0
  timeout "$TIMEOUT" "$BENCH" --benchmark_filter="^${name}\$" --benchmark_out="$WORK/bench-$i.csv" \
    --benchmark_out_format=csv >"$WORK/bench-$i.log" 2>&1 || status=$?
  if [ $status -eq 124 ]; then
    printf '  %-28s did not finish within %s s\n' "${name%%/min_time*}" "$TIMEOUT"
  elif [ $status -ne 0 ]; then
    printf '  %-28s failed (exit %s):\n' "${name%%/min_time*}" "$status"
    sed 's/^/    /' "$WORK/bench-$i.log"
  else
    summary "$WORK/bench-$i.csv" >"$WORK/bench-$i.summary"
    print_row "$WORK/bench-$i.summary"
  fi
done
echo "  (real time per iteration over the repetitions; MB/s of outline input at the median; out MB: page bytes"
echo "   one export writes, discarded in memory)"

ratio() { # LABEL BIG SMALL EXPECTATION
  cat "$WORK"/bench-*.summary 2>/dev/null | awk -v label="$1" -v big="$2" -v small="$3" -v note="$4" '
    $2 != "error" && $1 == big { bm = $2; bb = $3 } $2 != "error" && $1 == small { sm = $2; sb = $3 }
    END {
      if (bm != "" && sm != "") printf "  %-30s %8.2f %8.2f  (%s)\n", label, bm / sm, bb / sb, note
      else printf "  %-30s      n/a      n/a  (not both finished)\n", label
    }'
}
echo
printf '  %-30s %8s %8s\n' "Scaling (real time ratios)" median best
ratio "Load+Export 64 MB / 16 MB" BM_LoadExport/MB:64 BM_LoadExport/MB:16 "target at most 4.5"
ratio "Load 64 MB / 16 MB" BM_Load/MB:64 BM_Load/MB:16 "4 is linear"
ratio "100,000 / 25,000 mentions" BM_ManyMentions/count:100000 BM_ManyMentions/count:25000 "4 is linear, 16 quadratic"
ratio "100,000 / 25,000 tags" BM_ManyTags/count:100000 BM_ManyTags/count:25000 "4 is linear, 16 quadratic"
ratio "Smart Load+Export 64 MB / 16 MB" BM_SmartLoadExport/MB:64 BM_SmartLoadExport/MB:16 "4 is linear"
ratio "100,000 / 25,000 same-text chapters" BM_SameTextHeadings/count:100000 BM_SameTextHeadings/count:25000 \
  "4 is linear, 16 quadratic"
ratio "Modern 64 MB / 16 MB" BM_LoadExportModern/MB:64 BM_LoadExportModern/MB:16 "4 is linear"
ratio "100,000 / 25,000 equal headings" BM_ManyEqualHeadings/count:100000 BM_ManyEqualHeadings/count:25000 \
  "frameset, 4 is linear, 16 quadratic"
ratio "the same, modern" BM_ManyEqualHeadingsModern/count:100000 BM_ManyEqualHeadingsModern/count:25000 \
  "4 is linear, 16 quadratic"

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
"$BENCH_DIR/stress.sh" "$BUILD"

echo
"$BENCH_DIR/compare_io.sh" "$BUILD"
