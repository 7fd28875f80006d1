#!/usr/bin/env bash
# Runs a Windows executable under Wine in the project's private prefix.
# The prefix is made once (scripts/wine-prefix.sh); TARNIK_WINEPREFIX names
# it, default build/windows/wineprefix beside this checkout.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
export WINEPREFIX=${TARNIK_WINEPREFIX:-$here/../build/windows/wineprefix}
export WINEARCH=win32
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
if [ ! -f "$WINEPREFIX/system.reg" ] || [ "${TARNIK_WINE_MANAGED:-0}" = 1 ]; then
  "$here/wine-prefix.sh"
fi
exec wine "$@"
