#!/usr/bin/env bash
# Installs what is missing, then builds and tests both targets: the native
# Linux build, and the 32-bit Windows build under Wine.
#   scripts/test.sh            everything (CI): the sources' format too
#   scripts/test.sh quick      the native build and its tests, for every change
#   scripts/test.sh linux      the native build only
#   scripts/test.sh windows    the Windows build only
#   scripts/test.sh sanitize   the native tests under the sanitizers only
#   scripts/test.sh fuzz       each fuzz target for a minute only
#   scripts/test.sh package    the Debian package and the Windows zip, built
#                              and checked (scripts/package.sh) only
#   scripts/test.sh unused     the functions no native program links in only
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
top=$(pwd)
what=${1:-all}
case $what in
  all | quick | linux | windows | sanitize | fuzz | unused | package) ;;
  *) echo "usage: $0 [all|quick|linux|windows|sanitize|fuzz|unused|package]" >&2; exit 2 ;;
esac
jobs=$(nproc)

case $what in
  quick | linux) "$top/scripts/install-deps.sh" native-test ;;
  *) "$top/scripts/install-deps.sh" ;;
esac

build_linux() {
  cmake -S . -B build/linux -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build build/linux -j "$jobs"
}
build_windows() {
  cmake -S . -B build/windows -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-i686.cmake" -DTARNIK_BENCHMARKS=OFF >/dev/null
  cmake --build build/windows -j "$jobs"
}

# Tests that fail run once more with the Linux subset's trace on
# (TARNIK_TRACE), so that their output says what the window layer saw.
test_linux() {
  ctest --test-dir build/linux --output-on-failure -j "$jobs" && return 0
  rerun_with_trace build/linux
  return 1
}
# By name: ctest's --rerun-failed with a filter picks by number, and runs
# other tests. Only the test executables: the end-to-end drivers keep the
# program's standard error in a pipe of their own, which the trace would fill.
rerun_with_trace() {
  local names=() name
  while IFS=: read -r _ name; do
    case $name in
      e2e_* | fltk_native_window | fltk_desktop | cli_gps*) ;;
      *) names+=("$name") ;;
    esac
  done <"$1/Testing/Temporary/LastTestsFailed.log"
  if [ ${#names[@]} -eq 0 ]; then
    echo "test.sh: only end-to-end tests failed; no rerun with the trace"
    return
  fi
  local pattern
  pattern="^($(IFS='|'; echo "${names[*]}"))\$"
  echo "test.sh: again with TARNIK_TRACE=1: ${names[*]}"
  TARNIK_TRACE=1 ctest --test-dir "$1" --output-on-failure --timeout 120 -R "$pattern" || true
}
test_windows() {
  export TARNIK_WINEPREFIX="$top/build/windows/wineprefix"
  "$top/scripts/wine-prefix.sh"
  ctest --test-dir build/windows --output-on-failure -j "$jobs"
}

# Reliability: ASan+UBSan and TSan runs, then the fuzz targets for a bounded
# time; each builds in a directory of its own.
test_sanitize() { "$top/scripts/sanitize.sh"; }
test_fuzz() { "$top/scripts/fuzz.sh" -t "${TARNIK_FUZZ_SECONDS:-60}"; }
# The packages as users get them: lintian clean, their files, both start.
test_package() { "$top/scripts/package.sh"; }
# Functions no native program links in (build/gc, kept between runs).
test_unused() { TARNIK_JOBS=$jobs "$top/scripts/unused-functions.sh"; }

# Each step runs whatever the others gave; the run ends with one line that
# names what ran, what passed and what failed.
passed=()
failed=()
step() {
  local name=$1 started=$SECONDS
  shift
  if "$@"; then passed+=("$name ($((SECONDS - started)) s)"); else failed+=("$name ($((SECONDS - started)) s)"); fi
}
summary() {
  local ran=$((${#passed[@]} + ${#failed[@]}))
  echo "test.sh: $ran step(s) ran; passed: ${passed[*]:-none}; failed: ${failed[*]:-none}"
  [ ${#failed[@]} -eq 0 ]
}

run_tests() {
  case $what in
    all) step format "$top/scripts/check-format.sh"
         step linux test_linux; step windows test_windows
         step sanitize test_sanitize; step fuzz test_fuzz; step unused test_unused
         step package test_package ;;
    quick | linux) step linux test_linux ;;
    windows) step windows test_windows ;;
    sanitize) step sanitize test_sanitize ;;
    fuzz) step fuzz test_fuzz ;;
    package) step package test_package ;;
    unused) step unused test_unused ;;
  esac
  summary
}

# Windows under Wine and the native window tests need a display: without
# one, the whole run goes under a virtual one (once).
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

# A build that fails ends the run at once, with the summary line.
build_or_stop() {
  local name=$1
  shift
  if ! "$@"; then
    failed+=("$name build")
    summary || exit 1
  fi
}
case $what in
  all) build_or_stop linux build_linux; build_or_stop windows build_windows ;;
  quick | linux) build_or_stop linux build_linux ;;
  windows) build_or_stop windows build_windows ;;
  sanitize | fuzz | unused | package) ;;
esac

run_tests
