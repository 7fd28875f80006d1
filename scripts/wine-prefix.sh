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
  # Test runs have no window manager: with managed windows Wine waits up to
  # two seconds for one at every hide and destroy. TARNIK_WINE_MANAGED=1
  # keeps the usual managed windows for a prefix that a person looks at.
  if [ "${TARNIK_WINE_MANAGED:-0}" != 1 ]; then
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1 || true
  fi
  wineserver --wait
fi
# Wine draws the glyphs of frame and scroll buttons with its Marlett font
# (Debian's fonts-wine), but Debian's Wine reads no font from its own data
# folder: the font goes into the prefix's Fonts folder, else the buttons show
# the letters "r", "0", "1", "2". Kept up on every start, for older prefixes.
marlett=/usr/share/wine/fonts/marlett.ttf
fonts=$WINEPREFIX/drive_c/windows/Fonts
if [ -f "$marlett" ] && [ -d "$fonts" ] && ! cmp -s "$marlett" "$fonts/marlett.ttf"; then
  cp "$marlett" "$fonts/marlett.ttf" 2>/dev/null || true
fi
# A managed window that a person looks at: Wine draws its frame itself
# (Decorated N), so the program's own title bar, icon and system menu are
# there as on Windows, instead of the window manager's. Set on every start,
# so that a prefix made before keeps up.
if [ "${TARNIK_WINE_MANAGED:-0}" = 1 ]; then
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /t REG_SZ /d N /f </dev/null >/dev/null 2>&1 || true
fi
# A persistent server for the rest of the run, with Wine's background
# services started here: started by a test instead, they would inherit the
# test runner's output pipes and keep it waiting after the test ends.
wineserver --persistent=600 </dev/null >/dev/null 2>&1 || true
wine cmd /c exit </dev/null >/dev/null 2>&1 || true
