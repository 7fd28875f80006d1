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
case $kind in
  linux)
    cmake -S . -B build/linux -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build build/linux --target tarnik
    exec build/linux/app/tarnik
    ;;
  windows)
    cmake -S . -B build/windows -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-i686.cmake" -DTARNIK_BENCHMARKS=OFF >/dev/null
    cmake --build build/windows --target tarnik
    # A prefix of its own, with managed windows that Wine frames itself.
    export TARNIK_WINEPREFIX="$top/build/windows/wineprefix-run" TARNIK_WINE_MANAGED=1
    exec ./scripts/wine-run.sh build/windows/app/Tarnik.exe
    ;;
  *) echo "usage: $0 [linux|windows]" >&2; exit 2 ;;
esac
