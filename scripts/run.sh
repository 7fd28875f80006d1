#!/usr/bin/env bash
# Builds the program and starts it. For now this is the Windows build under
# Wine; it needs a display (run it as `xvfb-run -a scripts/run.sh` without one).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
top=$(pwd)
if [ -z "${DISPLAY:-}" ]; then
  echo "run.sh: no display. Start it under a virtual one: xvfb-run -a scripts/run.sh" >&2
  exit 1
fi
./scripts/install-deps.sh
cmake -S . -B build/windows -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-i686.cmake" -DTARNIK_BENCHMARKS=OFF >/dev/null
cmake --build build/windows --target tarnik
# A prefix of its own, with the window manager's usual frames.
export TARNIK_WINEPREFIX="$top/build/windows/wineprefix-run" TARNIK_WINE_MANAGED=1
exec ./scripts/wine-run.sh build/windows/app/Tarnik.exe
