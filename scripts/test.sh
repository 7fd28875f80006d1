#!/usr/bin/env bash
# Installs what is missing, then builds and tests both targets: the native
# Linux build, and the 32-bit Windows build under Wine.
#   scripts/test.sh            everything
#   scripts/test.sh linux      the native build only
#   scripts/test.sh windows    the Windows build only
#   scripts/test.sh sanitize   the native tests under the sanitizers only
#   scripts/test.sh fuzz       each fuzz target for a minute only
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
top=$(pwd)
what=${1:-all}
jobs=$(nproc)

"$top/scripts/install-deps.sh"

build_linux() {
  cmake -S . -B build/linux -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build build/linux -j "$jobs"
}
build_windows() {
  cmake -S . -B build/windows -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-i686.cmake" -DTARNIK_BENCHMARKS=OFF >/dev/null
  cmake --build build/windows -j "$jobs"
}

test_linux() {
  ctest --test-dir build/linux --output-on-failure -j "$jobs"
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

run_tests() {
  local status=0
  case $what in
    all) test_linux || status=1; test_windows || status=1
         test_sanitize || status=1; test_fuzz || status=1 ;;
    linux) test_linux || status=1 ;;
    windows) test_windows || status=1 ;;
    sanitize) test_sanitize || status=1 ;;
    fuzz) test_fuzz || status=1 ;;
  esac
  return $status
}

# Windows under Wine and the native window tests need a display: without
# one, the whole run goes under a virtual one (once).
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

case $what in
  all) build_linux; build_windows ;;
  linux) build_linux ;;
  windows) build_windows ;;
  sanitize|fuzz) ;;
  *) echo "usage: $0 [all|linux|windows|sanitize|fuzz]" >&2; exit 2 ;;
esac

run_tests
