#!/usr/bin/env bash
# Runs the reader's port tests under Wine against a pseudo-terminal pair:
# COM1 and COM9 on one end, COM2 (the test's sending side) on the other,
# COM8 unmapped. Wine maps COM ports from the registry only when its
# server starts, so the server is restarted after the mapping is written
# and again after it is removed.
#   wine_ports.sh <test.exe> [test arguments...]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
top=$here/../..
exe=$1
shift

export WINEPREFIX=${TARNIK_WINEPREFIX:-$top/build/windows/wineprefix}
export WINEARCH=win32
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
"$top/scripts/wine-prefix.sh"

ports_key='HKLM\Software\Wine\Ports'
coproc PAIR { exec python3 "$here/pty_pair.py"; }
relay_pid=$PAIR_PID
read -r rx <&"${PAIR[0]}"
read -r tx <&"${PAIR[0]}"

# mountmgr makes the COM links in dosdevices from the registry and the
# serial devices at the server's start but never removes a stale one: all
# go, and the next start makes them afresh.
restart_with_ports() {
  wineserver -k || true
  wineserver -w || true
  find "$WINEPREFIX/dosdevices" -maxdepth 1 -type l -name 'com*' -delete
}
map_ports() {
  wine reg add "$ports_key" /v COM1 /t REG_SZ /d "$rx" /f >/dev/null
  wine reg add "$ports_key" /v COM9 /t REG_SZ /d "$rx" /f >/dev/null
  wine reg add "$ports_key" /v COM2 /t REG_SZ /d "$tx" /f >/dev/null
  # A mapped port always opens under Wine, so the missing one stays unmapped.
  wine reg delete "$ports_key" /v COM8 /f >/dev/null 2>&1 || true
  restart_with_ports
}
unmap_ports() {
  for port in COM1 COM2 COM9; do
    wine reg delete "$ports_key" /v "$port" /f >/dev/null 2>&1 || true
  done
  restart_with_ports
}
cleanup() {
  unmap_ports
  kill "$relay_pid" 2>/dev/null || true
}
trap cleanup EXIT

map_ports
status=0
TARNIK_TEST_COM_TX=2 wine "$exe" "$@" || status=$?
exit $status
