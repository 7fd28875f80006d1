#!/usr/bin/env bash
# The native tests under the sanitizers:
#   build/asan  the whole suite with AddressSanitizer and UndefinedBehaviorSanitizer
#   build/tsan  the serial reader's tests with ThreadSanitizer
# Any report fails the run.
#   scripts/sanitize.sh          both
#   scripts/sanitize.sh asan     or only one of them
#   scripts/sanitize.sh tsan
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
what=${1:-all}
jobs=$(nproc)

# A report ends the process with an error; leaks count.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$(pwd)/scripts/lsan.supp:print_suppressions=0}
export TSAN_OPTIONS=${TSAN_OPTIONS:-halt_on_error=1:second_deadlock_stack=1}

asan() {
  cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARNIK_SANITIZE=ON \
    -DTARNIK_BENCHMARKS=OFF >/dev/null
  cmake --build build/asan -j "$jobs"
  ctest --test-dir build/asan --output-on-failure -j "$jobs"
}

# Only the reader and its tests: the rest has no second thread.
tsan_tests=(tarnik_gps_reader_tests tarnik_reader_race_tests)
tsan() {
  cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARNIK_TSAN=ON \
    -DTARNIK_BENCHMARKS=OFF >/dev/null
  cmake --build build/tsan -j "$jobs" --target "${tsan_tests[@]}"
  ctest --test-dir build/tsan --output-on-failure -j "$jobs" -R "^($(IFS='|'; echo "${tsan_tests[*]}"))\$"
}

case $what in
  all) asan; tsan ;;
  asan) asan ;;
  tsan) tsan ;;
  *) echo "usage: $0 [all|asan|tsan]" >&2; exit 2 ;;
esac
