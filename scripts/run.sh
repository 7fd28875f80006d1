#!/usr/bin/env bash
# Builds the program and starts it.
#   scripts/run.sh            the native Linux program in its own window
#   scripts/run.sh windows    Tarnik.exe, the Windows build, under Wine
# Both need a display: without one, run it as `xvfb-run -a scripts/run.sh`.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
top=$(pwd)
kind=${1:-linux}
# Installed first, so that xvfb-run is there when the message below names it.
# Only what this kind of run needs: the native program needs no Wine,
# mingw-w64 or test tools.
if [ "$kind" = windows ]; then ./scripts/install-deps.sh windows; else ./scripts/install-deps.sh run; fi
if [ -z "${DISPLAY:-}" ]; then
  echo "run.sh: no display (DISPLAY is not set). Start it under a virtual one: xvfb-run -a scripts/run.sh $*" >&2
  exit 1
fi
# Build directories of their own, without the tests and benchmarks, whose
# libraries the run does not install.
case $kind in
  linux)
    cmake -S . -B build/run-linux -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
      -DTARNIK_BENCHMARKS=OFF >/dev/null
    # Everything the install step installs (the program, its icons,
    # tarnik-cli and the manual pages), so that the README's
    # `cmake --install build/run-linux` works after this.
    cmake --build build/run-linux
    exec build/run-linux/app/tarnik
    ;;
  windows)
    cmake -S . -B build/run-windows -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
      -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-i686.cmake" -DTARNIK_BENCHMARKS=OFF >/dev/null
    cmake --build build/run-windows --target tarnik
    # A prefix of its own, with managed windows that Wine frames itself.
    export TARNIK_WINEPREFIX="$top/build/run-windows/wineprefix" TARNIK_WINE_MANAGED=1
    exec ./scripts/wine-run.sh build/run-windows/app/Tarnik.exe
    ;;
  *) echo "usage: $0 [linux|windows]" >&2; exit 2 ;;
esac
