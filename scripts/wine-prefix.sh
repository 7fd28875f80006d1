#!/usr/bin/env bash
# Makes the private Wine prefix (once) and keeps its wineserver running, so
# that each test run under Wine starts quickly.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
export WINEPREFIX=${TARNIK_WINEPREFIX:-$here/../build/windows/wineprefix}
export WINEARCH=win32
export WINEDEBUG=-all
export WINEDLLOVERRIDES=mscoree,mshtml=
mkdir -p "$WINEPREFIX"
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "wine-prefix: creating $WINEPREFIX"
  wineboot --init >/dev/null 2>&1 || true
  wineserver --wait
fi
# A persistent server for the rest of the run.
wineserver --persistent=600 >/dev/null 2>&1 || true
