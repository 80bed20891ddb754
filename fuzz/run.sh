#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz/ and runs each for a bounded time on a fresh copy of its seed
# corpus, then runs every kept regression input (fuzz/regressions/<target>/*) once. Fails on any finding; a finding's
# input lands in build-fuzz/artifacts/<target>/.
#   FUZZ_SECONDS  run time per target (default: 60 when CI is set, else 20)
#   JOBS          build jobs (default: the number of processors)
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)
BUILD=$ROOT/build-fuzz
JOBS=${JOBS:-$(nproc)}
if [ -n "${CI:-}" ]; then FUZZ_SECONDS=${FUZZ_SECONDS:-60}; else FUZZ_SECONDS=${FUZZ_SECONDS:-20}; fi
TARGETS=(load export reexport modern)
FUZZ_FLAGS=(-rss_limit_mb=2048 -timeout=10 -print_final_stats=1)
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1

# The option bytes put in front of each example for a target (printf formats); the load target reads bare bytes.
option_prefixes() {
  case $1 in
    load) echo '' ;;
    export | modern) printf '%s\n' '\x00' '\x15' '\x2e' '\x8b' '\xeb' ;;
    reexport) printf '%s\n' '\x00\x0f' '\x2e\x11' '\x4b\x20' '\xc3\xe0' ;;
  esac
}

seed_corpus() { # target dir
  local target=$1 dir=$2 prefix example n=0
  rm -rf "$dir"
  mkdir -p "$dir"
  cp "$ROOT/fuzz/corpus/$target"/* "$dir"/
  while IFS= read -r prefix; do
    n=$((n + 1))
    for example in "$ROOT"/examples/*.txt; do
      # shellcheck disable=SC2059 # the prefix is a printf format on purpose
      { printf "$prefix"; cat "$example"; } >"$dir/example$n-$(basename "$example")"
    done
  done < <(option_prefixes "$target")
}

cmake -S "$ROOT" -B "$BUILD" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLMERE_BUILD_FUZZ=ON \
  -DQUILLMERE_BUILD_APP=OFF -DQUILLMERE_BUILD_TESTS=OFF >/dev/null
cmake --build "$BUILD" -j "$JOBS" --target "${TARGETS[@]/%/_fuzzer}"

failed=()
for target in "${TARGETS[@]}"; do
  fuzzer=$BUILD/fuzz/${target}_fuzzer
  corpus=$BUILD/corpus/$target
  artifacts=$BUILD/artifacts/$target
  log=$BUILD/logs/$target.log
  seed_corpus "$target" "$corpus"
  rm -rf "$artifacts" "$BUILD/tmp/$target"
  mkdir -p "$artifacts" "$BUILD/logs" "$BUILD/tmp/$target"

  status=0
  TMPDIR=$BUILD/tmp/$target "$fuzzer" "${FUZZ_FLAGS[@]}" -max_total_time="$FUZZ_SECONDS" -dict="$ROOT/fuzz/outline.dict" \
    -artifact_prefix="$artifacts/" "$corpus" >"$log" 2>&1 || status=$?
  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  echo "$target: ${executions:-?} executions in ${FUZZ_SECONDS} s"
  if [ "$status" -ne 0 ] || [ -n "$(ls -A "$artifacts")" ]; then
    echo "$target: FINDING (exit $status), log $log, inputs in $artifacts:" >&2
    ls -A "$artifacts" >&2
    tail -n 60 "$log" >&2
    failed+=("$target")
  fi

  regressions=("$ROOT/fuzz/regressions/$target"/*)
  if [ -e "${regressions[0]}" ]; then
    if TMPDIR=$BUILD/tmp/$target "$fuzzer" "${FUZZ_FLAGS[@]}" "${regressions[@]}" >"$log.regressions" 2>&1; then
      echo "$target: ${#regressions[@]} regression inputs pass"
    else
      echo "$target: a regression input fails, log $log.regressions:" >&2
      tail -n 60 "$log.regressions" >&2
      failed+=("$target (regressions)")
    fi
  fi
done

if [ ${#failed[@]} -ne 0 ]; then
  echo "fuzzing found faults in: ${failed[*]}" >&2
  exit 1
fi
echo "fuzzing: no findings"
