#!/usr/bin/env bash
# Kills a re-export of a mid-size outline at random moments and counts the temporary files (".qm-PID-N") each kill
# leaves in the outline's directory, then checks that the next export removes them. A re-export replaces pages that
# exist, the case where a page is given a temporary name before it is renamed over the old one.
#
#   bench/kill_reexport.sh BUILD_DIR [KILLS]
#
# KILLS                    how many re-exports are killed (default 50)
# QUILLMERE_KILL_SIGNAL    the signal they are killed with (default KILL)
# QUILLMERE_KILL_MB        the size of the outline in MB (default 8: about 8,900 pages at split level 3)
# QUILLMERE_KILL_FRESH     1: remove the pages before each run, to kill first exports instead
# QUILLMERE_CONVERT        the quillmere-convert to measure (default: BUILD_DIR/quillmere-convert)
set -euo pipefail

[ $# -ge 1 ] && [ $# -le 2 ] || { echo "usage: $0 BUILD_DIR [KILLS]" >&2; exit 2; }
BUILD=$(cd "$1" && pwd)
KILLS=${2:-50}
GEN=$BUILD/bench/quillmere_gen
CONVERT=${QUILLMERE_CONVERT:-$BUILD/quillmere-convert}
SIGNAL=${QUILLMERE_KILL_SIGNAL:-KILL}
MB=${QUILLMERE_KILL_MB:-8}
FRESH=${QUILLMERE_KILL_FRESH:-0}

WORK=$(mktemp -d "${TMPDIR:-/tmp}/quillmere-kill.XXXXXX")
trap 'rm -rf "$WORK"' EXIT
"$GEN" "$MB" 7 "$WORK/outline.txt"
ARGS=(--split-level 3 "$WORK/outline.txt")
KEPT=$WORK/kept
mkdir "$KEPT"

temporaries() { find "$WORK" -maxdepth 1 -name '.qm-*' | wc -l; }

# The first export writes the pages; its time bounds the moments of the kills.
start=$EPOCHREALTIME
"$CONVERT" "${ARGS[@]}" >/dev/null
end=$EPOCHREALTIME
micros=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%d", (b - a) * 1e6 }')
pages=$(find "$WORK" -maxdepth 1 -name '*.html' | wc -l)
what="re-exports"
[ "$FRESH" = 1 ] && what="first exports"
echo "Outline of $MB MB, $pages pages, exported in $((micros / 1000)) ms; $KILLS $what killed with SIG$SIGNAL"

left=0
files=0
RANDOM=20261225
for ((kill = 1; kill <= KILLS; ++kill)); do
  # A moment anywhere in the run, start-up and the passes included.
  [ "$FRESH" = 1 ] && find "$WORK" -maxdepth 1 -name '*.html' -delete
  delay=$(awk -v r="$(( (RANDOM << 15) | RANDOM ))" -v m="$micros" 'BEGIN { printf "%.6f", (r % m) / 1e6 }')
  "$CONVERT" "${ARGS[@]}" >/dev/null 2>&1 &
  pid=$!
  sleep "$delay"
  kill -s "$SIGNAL" "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  found=$(temporaries)
  if [ "$found" -gt 0 ]; then
    left=$((left + 1))
    files=$((files + found))
    echo "  kill $kill after $delay s left $found: $(find "$WORK" -maxdepth 1 -name '.qm-*' -printf '%f ' )"
  fi
  # Set aside, so that each kill is counted on its own; they come back for the sweep below.
  find "$WORK" -maxdepth 1 -name '.qm-*' -exec mv -t "$KEPT" {} +
done
echo "Kills that left a temporary file: $left of $KILLS ($files files)"

# What the kills left, the next export into the directory removes.
find "$KEPT" -name '.qm-*' -exec mv -t "$WORK" {} +
before=$(temporaries)
"$CONVERT" "${ARGS[@]}" >/dev/null
echo "Temporary files before the next export: $before; after it: $(temporaries)"
