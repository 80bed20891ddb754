#!/usr/bin/env bash
# Whole-program cost against the I/O floor, measured in one run: quillmere-convert on a generated 13 MB outline with
# 18,000 headings (best of 3), against three floors (best of 3 each): cat of the input to /dev/null plus writing as
# many bytes as the export wrote into one file; reading the input plus writing the same number of files with the
# same sizes (quillmere_io_floor), which is what an export of many pages cannot go below; and the same files each
# written the way the export writes its pages so that none is ever seen half-written (quillmere_io_floor --whole).
#
# Then the same on an outline of the installed manual pages (bench/man_outline.sh; Japanese where installed), whose
# bodies are dense with cross-links, on all cores and on two (taskset -c 0,1): the default rule, no links, the smart
# rule and the modern layout against the same-files floor, and the ratios the whole program is held to.
#
#   bench/compare_io.sh BUILD_DIR
#
# QUILLMERE_BENCH_TIMEOUT  seconds one conversion may take (default 300)
# QUILLMERE_MAN_OUTLINE    an outline of manual pages made before by man_outline.sh, instead of making one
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
else
  echo "  export: $((output_bytes / 1024)) KiB in $pages files"
  echo "  quillmere-convert, best of $RUNS: $best s"
  echo "  I/O floor, one file, best of $RUNS:        $floor s"
  echo "  I/O floor, the same files, best of $RUNS:  $files_floor s"
  echo "  I/O floor, the same files each written whole (unnamed, then linked), best of $RUNS: $whole_floor s"
  awk -v c="$best" -v f="$floor" 'BEGIN { printf "  ratio to the one-file floor:   %.2f\n", c / f }'
  awk -v c="$best" -v f="$files_floor" 'BEGIN { printf "  ratio to the same-files floor: %.2f (target at most 1.5 on 4 or more cores)\n", c / f }'
  awk -v c="$best" -v f="$whole_floor" 'BEGIN { printf "  ratio to the same files written whole: %.2f\n", c / f }'
fi

# The manual's outline: most of its bodies' words are cross-links, which the generated outline has few of.
echo
MAN_INPUT=$WORK/manual/outline.txt
mkdir "$WORK/manual"
if [ -n "${QUILLMERE_MAN_OUTLINE:-}" ]; then
  cp "$QUILLMERE_MAN_OUTLINE" "$MAN_INPUT"
else
  shopt -s nullglob
  pages=(/usr/share/man/ja/man*/*.gz)
  [ ${#pages[@]} -gt 0 ] || pages=(/usr/share/man/man*/*.gz)
  shopt -u nullglob
  if [ ${#pages[@]} -eq 0 ] || ! command -v man >/dev/null; then
    echo "Whole program on a manual: skipped, no manual pages are installed (Debian packages man-db, manpages-ja)"
    exit 0
  fi
  "$(dirname "$0")/man_outline.sh" "日本語マニュアル" "$MAN_INPUT" "${pages[@]}"
fi
remove_manual_pages() { find "$WORK/manual" -type f ! -name outline.txt -delete; }

# Best of RUNS wall times of quillmere-convert with the given options, on the given CPUs ("" for all); the pages of the
# last run are left for the caller.
best_convert() { # CPUS OPTION...
  local cpus=$1 best="" status start end
  shift
  local on=()
  [ -z "$cpus" ] || on=(taskset -c "$cpus")
  for _ in $(seq $RUNS); do
    remove_manual_pages
    status=0
    start=$EPOCHREALTIME
    "${on[@]}" timeout "$TIMEOUT" "$CONVERT" "$@" "$MAN_INPUT" >/dev/null || status=$?
    end=$EPOCHREALTIME
    [ $status -eq 0 ] || { echo "failed"; return; }
    best=$(smaller "$best" "$(elapsed "$start" "$end")")
  done
  echo "$best"
}

best_floor() { # CPUS
  local on=() best="" start end
  [ -z "$1" ] || on=(taskset -c "$1")
  for _ in $(seq $RUNS); do
    rm -rf "$FLOOR_DIR"
    mkdir "$FLOOR_DIR"
    start=$EPOCHREALTIME
    "${on[@]}" "$BUILD/bench/quillmere_io_floor" "$MAN_INPUT" "$FLOOR_DIR" <"$WORK/manual-sizes"
    end=$EPOCHREALTIME
    best=$(smaller "$best" "$(elapsed "$start" "$end")")
  done
  rm -rf "$FLOOR_DIR"
  echo "$best"
}

best_convert "" >/dev/null
find "$WORK/manual" -type f ! -name outline.txt -printf '%s\n' >"$WORK/manual-sizes"
remove_manual_pages
man_bytes=$(stat -c %s "$MAN_INPUT")
echo "Whole program on a manual (split level 1; best of $RUNS each)"
echo "  outline: $((man_bytes / 1024)) KiB, $(grep -c '^\.\.[^.]' "$MAN_INPUT") pages, $(grep -c '^\.' "$MAN_INPUT") headings"
echo "  export: $(awk '{ s += $1 } END { print int(s / 1024) }' "$WORK/manual-sizes") KiB in $(wc -l <"$WORK/manual-sizes") files"
ratio_line() { # LABEL A B TARGET
  if [ "$2" = failed ] || [ "$3" = failed ]; then
    printf '    %-40s n/a (a conversion failed)\n' "$1"
  else
    awk -v l="$1" -v a="$2" -v b="$3" -v t="$4" \
      'BEGIN { printf "    %-40s %.2f (target at most %s: %s)\n", l, a / b, t, a / b <= t ? "met" : "NOT met" }'
  fi
}

core_sets=("")
labels=("all cores ($(nproc))")
if [ "$(nproc)" -ge 2 ]; then
  core_sets+=("0,1")
  labels+=("2 cores (taskset -c 0,1)")
fi
for i in "${!core_sets[@]}"; do
  cpus=${core_sets[$i]}
  floor=$(best_floor "$cpus")
  links_all=$(best_convert "$cpus")
  links_none=$(best_convert "$cpus" --links none)
  links_smart=$(best_convert "$cpus" --links smart)
  modern=$(best_convert "$cpus" --layout modern)
  remove_manual_pages
  target_floor=1.3
  [ -z "$cpus" ] || target_floor=1.6
  echo "  ${labels[$i]}:"
  printf '    %-40s %s s\n' "same-files floor" "$floor" "quillmere-convert (default links)" "$links_all" \
    "--links none" "$links_none" "--links smart" "$links_smart" "--layout modern" "$modern"
  ratio_line "default links / same-files floor" "$links_all" "$floor" "$target_floor"
  ratio_line "smart / default links" "$links_smart" "$links_all" 1.2
  ratio_line "modern / frameset layout" "$modern" "$links_all" 1.15
done
