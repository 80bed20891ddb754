#!/usr/bin/env bash
# Converts the hostile outlines (quillmere_gen --hostile) at four doubling sizes each with quillmere-convert, under
# the default link rule and, for the shapes of many mentions, under the smart rule too ("shape/smart"; with
# "smart-report" it also writes the link report), for the long headings under every rule ("shape/none" too), and
# prints, per size, the best wall time of five conversions and the highest peak resident memory among them, then per
# shape the ratio of the time of the largest size to that of the second largest. Targets: at most 2.3 per doubling,
# and a peak of at most 4 x the input + 30 MB, plus twice the size of the link report where one is written (it is
# made whole before it is written, in a string that grows by doubling). Called by run.sh; needs a Release build with
# -DQUILLMERE_BUILD_BENCH=ON.
#
#   bench/stress.sh BUILD_DIR
#
# QUILLMERE_BENCH_TIMEOUT  seconds one conversion may take (default 300); a slower one is reported as unfinished
#                          and the larger sizes of that shape are skipped
# QUILLMERE_CONVERT        the quillmere-convert to measure (default: BUILD_DIR/quillmere-convert), to measure
#                          another build on the same outlines
# QUILLMERE_STRESS_FILTER  regular expression of the shapes to run (default: all)
set -euo pipefail

[ $# -eq 1 ] || { echo "usage: $0 BUILD_DIR" >&2; exit 2; }
BUILD=$(cd "$1" && pwd)
GEN=$BUILD/bench/quillmere_gen
CONVERT=${QUILLMERE_CONVERT:-$BUILD/quillmere-convert}
TIMEOUT=${QUILLMERE_BENCH_TIMEOUT:-300}
FILTER=${QUILLMERE_STRESS_FILTER:-.}
[ -x /usr/bin/time ] || { echo "stress.sh: /usr/bin/time is missing (Debian package 'time')" >&2; exit 1; }

WORK=$(mktemp -d "${TMPDIR:-/tmp}/quillmere-stress.XXXXXX")
trap 'rm -rf "$WORK"' EXIT

# Shape, link rule and the four sizes in MB. The smart rule finds, sorts and decides mentions on a path of its own,
# so the shapes of dense and repeated mentions run under it too; the long headings, whose texts the mention search
# holds, run under every rule, and beside the smart rule's names, whose mentions it then decides over two passes,
# under that rule.
SHAPES=(
  "upper-case-tags all 0.3 0.6 1.2 2.4"
  "shared-prefixes all 1.5 3 6 12"
  "weekday-journal all 1 2 4 8"
  "nested-runs all 0.2 0.4 0.8 1.6"
  "dense-japanese all 1 2 4 8"
  "shared-prefixes smart 1.5 3 6 12"
  "weekday-journal smart 1 2 4 8"
  "nested-runs smart 0.2 0.4 0.8 1.6"
  "dense-japanese smart 1 2 4 8"
  "page-references smart 1 2 4 8"
  "glossed-headings smart 1 2 4 8"
  "section-names smart 1 2 4 8"
  "section-names smart-report 1 2 4 8"
  "long-heading all 1.25 2.5 5 10"
  "long-heading smart 1.25 2.5 5 10"
  "long-heading none 1.25 2.5 5 10"
  "long-headings all 5 10 20 40"
  "long-headings smart 5 10 20 40"
  "long-headings none 5 10 20 40"
  "long-heading-names smart 2 4 8 16"
  "long-heading-names smart-report 2 4 8 16"
)

echo "Hostile outlines, converted by $CONVERT (time limit ${TIMEOUT} s)"
printf '  %-22s %8s %9s %10s %8s  %s\n' shape "input MB" "best s" "peak MB" "target" "within"
for entry in "${SHAPES[@]}"; do
  read -r generated rule sizes <<<"$entry"
  shape=$generated
  [ "$rule" = all ] || shape="$generated/$rule"
  links=(--links "${rule%-report}")
  [ "$rule" = "${rule%-report}" ] || links+=(--link-report "$WORK/report.tsv")
  [[ $shape =~ $FILTER ]] || continue
  times=()
  for mb in $sizes; do
    dir=$WORK/$generated-$rule-$mb
    mkdir "$dir"
    "$GEN" "$mb" 0 "$dir/outline.txt" --hostile "$generated"
    status=0
    for run in 1 2 3 4 5; do
      # The wall time is read from the shell's clock in microseconds; time -v rounds it to 10 ms, too coarse for
      # the ratio of the small sizes.
      start=$EPOCHREALTIME
      /usr/bin/time -v -o "$dir/time-$run.txt" timeout "$TIMEOUT" "$CONVERT" "${links[@]}" "$dir/outline.txt" >/dev/null \
        2>"$dir/err.txt" || status=$?
      end=$EPOCHREALTIME
      echo "Elapsed seconds: $(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.6f", b - a }')" >>"$dir/time-$run.txt"
      find "$dir" -name '*.html' -delete
      [ $status -eq 0 ] || break
    done
    input=$(stat -c %s "$dir/outline.txt")
    report=0
    [ ! -e "$WORK/report.tsv" ] || report=$(stat -c %s "$WORK/report.tsv")
    rm -f "$WORK/report.tsv"
    if [ $status -ne 0 ]; then
      reason="failed (exit $status)"
      grep -q "status 124" "$dir/time-$run.txt" && reason="did not finish within $TIMEOUT s"
      printf '  %-22s %8.1f  %s\n' "$shape" "$(awk -v b="$input" 'BEGIN { print b / 1048576 }')" "$reason"
      rm -rf "$dir"
      break
    fi
    awk -F': ' -v shape="$shape" -v input="$input" -v report="$report" '
      /Maximum resident set size/ { if ($2 * 1024 > peak) peak = $2 * 1024 }
      /^Elapsed seconds/ { if (best == "" || $2 < best) best = $2 }
      END {
        mb = 1048576; limit = 4 * input + 30 * mb + 2 * report
        printf "  %-22s %8.1f %9.3f %10.1f %8.0f  %s\n", shape, input / mb, best, peak / mb, limit / mb,
          peak <= limit ? "yes" : "NO"
        print best > "/dev/stderr"
      }' "$dir"/time-*.txt 2>"$dir/seconds"
    times+=("$(cat "$dir/seconds")")
    rm -rf "$dir"
  done
  if [ ${#times[@]} -lt 4 ]; then
    printf '  %-22s time ratio largest / second largest: n/a (not all sizes finished)\n' "$shape"
  else
    awk -v shape="$shape" -v big="${times[-1]}" -v small="${times[-2]}" 'BEGIN {
      if (small > 0) printf "  %-22s time ratio largest / second largest: %.2f (target at most 2.3)\n", shape, big / small
      else printf "  %-22s time ratio: too fast to measure\n", shape
    }'
  fi
done
