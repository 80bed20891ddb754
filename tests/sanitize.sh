#!/usr/bin/env bash
# Runs the whole test suite in an AddressSanitizer + UndefinedBehaviorSanitizer build (build-asan/), then the engine
# and command tests in a ThreadSanitizer build (build-tsan/), failing on any sanitizer report, then a full export of
# the largest example under valgrind with the normal build's converter.
#   JOBS  build and test jobs (default: the number of processors)
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)
JOBS=${JOBS:-$(nproc)}

# Builds into a directory and runs its tests with the sanitizer options given, which send the reports into the
# directory's sanitizer-reports/; fails on any report there and on any failing test.
#   run_sanitized DIR WHAT "CMAKE ARGS" ENV...
run_sanitized() {
  local dir=$1 what=$2 args=$3
  shift 3
  # shellcheck disable=SC2086 # the arguments are words on purpose
  cmake -S "$ROOT" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo $args >/dev/null
  cmake --build "$dir" -j "$JOBS"
  local reports=$dir/sanitizer-reports status=0
  rm -rf "$reports"
  mkdir -p "$reports"
  (cd "$dir" && env QT_QPA_PLATFORM=offscreen "${@//@REPORTS@/$reports}" ctest --output-on-failure -j "$JOBS") 2>&1 |
    tee "$dir/ctest.log" || status=$?
  if [ -n "$(ls -A "$reports")" ]; then
    for report in "$reports"/*; do
      echo "--- $report" >&2
      cat "$report" >&2
    done
    echo "$what reported the errors above" >&2
    exit 1
  fi
  if grep -q "runtime error:" "$dir/ctest.log"; then
    grep -A 12 "runtime error:" "$dir/ctest.log" >&2
    echo "UndefinedBehaviorSanitizer reported the errors above" >&2
    exit 1
  fi
  [ "$status" -eq 0 ] || { echo "the tests failed in the $what build" >&2; exit "$status"; }
}

# ASan and LSan reports also go to files, and UBSan reports are looked for in the output: a test that expects a
# failing exit status from the converter would otherwise pass over a report in it.
echo "== test suite with ASan and UBSan"
run_sanitized "$ROOT/build-asan" "AddressSanitizer or LeakSanitizer" "-DQUILLMERE_SANITIZE=ON" \
  "ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:log_path=@REPORTS@/asan" \
  "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"

# The engine runs its steps on the work pool's threads, and the command converts several outlines at once on them.
echo "== engine and command tests with ThreadSanitizer"
run_sanitized "$ROOT/build-tsan" ThreadSanitizer "-DQUILLMERE_SANITIZE_THREAD=ON -DQUILLMERE_BUILD_APP=OFF" \
  "TSAN_OPTIONS=halt_on_error=1:exitcode=66:second_deadlock_stack=1:log_path=@REPORTS@/tsan"

echo "== full export of the largest example under valgrind"
convert=$ROOT/build/quillmere-convert
if [ ! -d "$ROOT/build" ]; then
  cmake -S "$ROOT" -B "$ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$ROOT/build" -j "$JOBS" --target quillmere-convert
largest=$(find "$ROOT/examples" -maxdepth 1 -name '*.txt' -printf '%s %p\n' | sort -nr | head -n 1 | cut -d' ' -f2-)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for options in "" "--number --split-level 3 --no-tags"; do
  rm -rf "${out:?}"/*
  cp "$largest" "$out/"
  status=0
  # shellcheck disable=SC2086 # the options are words on purpose
  index=$(valgrind --quiet --error-exitcode=99 --leak-check=full --errors-for-leak-kinds=definite,indirect,possible \
    "$convert" $options "$out/$(basename "$largest")") || status=$?
  case $status in
    0) ;;
    99) echo "valgrind found errors in the export ${options:-(default options)}" >&2; exit 1 ;;
    *) echo "the converter failed (exit $status) under valgrind" >&2; exit 1 ;;
  esac
  [ -f "$index" ] || { echo "valgrind run ${options:-(default options)}: no frameset page written" >&2; exit 1; }
  echo "valgrind clean: $(basename "$largest") ${options:-(default options)}, $(find "$out" -name '*.html' | wc -l) pages"
done
