#!/usr/bin/env bash
# Runs the whole test suite in an AddressSanitizer + UndefinedBehaviorSanitizer build (build-asan/), then the engine
# and command tests in a ThreadSanitizer build (build-tsan/), failing on any sanitizer report, then a full export of
# the largest example under valgrind with the normal build's converter.
#   JOBS  build and test jobs (default: the number of processors)
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)
BUILD=$ROOT/build-asan
JOBS=${JOBS:-$(nproc)}

cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLMERE_SANITIZE=ON >/dev/null
cmake --build "$BUILD" -j "$JOBS"

# ASan and LSan reports also go to files, and UBSan reports are looked for in the output: a test that expects a
# failing exit status from the converter would otherwise pass over a report in it.
reports=$BUILD/sanitizer-reports
rm -rf "$reports"
mkdir -p "$reports"
echo "== test suite with ASan and UBSan"
status=0
(cd "$BUILD" && QT_QPA_PLATFORM=offscreen \
  ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:log_path=$reports/asan" \
  UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
  ctest --output-on-failure -j "$JOBS") 2>&1 | tee "$BUILD/ctest.log" || status=$?
if [ -n "$(ls -A "$reports")" ]; then
  for report in "$reports"/*; do
    echo "--- $report" >&2
    cat "$report" >&2
  done
  echo "AddressSanitizer or LeakSanitizer reported the errors above" >&2
  exit 1
fi
if grep -q "runtime error:" "$BUILD/ctest.log"; then
  grep -A 12 "runtime error:" "$BUILD/ctest.log" >&2
  echo "UndefinedBehaviorSanitizer reported the errors above" >&2
  exit 1
fi
[ "$status" -eq 0 ] || { echo "the test suite failed in the sanitizer build" >&2; exit "$status"; }

# The engine runs its steps on the work pool's threads, and the command converts several outlines at once on them.
echo "== engine and command tests with ThreadSanitizer"
TSAN_BUILD=$ROOT/build-tsan
cmake -S "$ROOT" -B "$TSAN_BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLMERE_SANITIZE_THREAD=ON \
  -DQUILLMERE_BUILD_APP=OFF >/dev/null
cmake --build "$TSAN_BUILD" -j "$JOBS"
reports=$TSAN_BUILD/sanitizer-reports
rm -rf "$reports"
mkdir -p "$reports"
status=0
(cd "$TSAN_BUILD" && TSAN_OPTIONS="halt_on_error=1:exitcode=66:second_deadlock_stack=1:log_path=$reports/tsan" \
  ctest --output-on-failure -j "$JOBS") 2>&1 | tee "$TSAN_BUILD/ctest.log" || status=$?
if [ -n "$(ls -A "$reports")" ]; then
  for report in "$reports"/*; do
    echo "--- $report" >&2
    cat "$report" >&2
  done
  echo "ThreadSanitizer reported the errors above" >&2
  exit 1
fi
[ "$status" -eq 0 ] || { echo "the engine and command tests failed in the ThreadSanitizer build" >&2; exit "$status"; }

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
