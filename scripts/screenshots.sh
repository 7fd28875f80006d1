#!/usr/bin/env bash
# Screenshots of the running program, English and Russian, into docs/.
#   scripts/screenshots.sh windows BUILD_DIR   Tarnik.exe under Wine
#   scripts/screenshots.sh linux BUILD_DIR     the native tarnik (built when missing)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
top=$(pwd)
kind=${1:-windows}
build=${2:-build/$kind}
mkdir -p docs
profile='[Interface]\r\nLanguage=%s\r\n[GPS]\r\nCom=0\r\nMyLong=109650\r\nMyLat=181575\r\n'
if [ "$kind" = linux ] && [ ! -x "$build/app/tarnik" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build" --target tarnik
fi

shoot() {  # language-flag locale output
  local flag=$1 lang=$2 out=$3
  local ini
  case $kind in
    windows)
      export TARNIK_WINEPREFIX=${TARNIK_WINEPREFIX:-$top/build/windows/wineprefix}
      "$top/scripts/wine-prefix.sh"
      ini="$TARNIK_WINEPREFIX/drive_c/windows/Tarnik.INI"
      printf "$profile" "$flag" > "$ini"
      LANG=$lang LC_ALL=$lang "$top/scripts/wine-run.sh" "$build/app/Tarnik.exe" &
      ;;
    linux)
      home=$(mktemp -d)
      printf "$profile" "$flag" > "$home/tarnik.INI"
      XDG_CONFIG_HOME=$home LANG=$lang LC_ALL=$lang "$build/app/tarnik" &
      ;;
    *) echo "unknown kind $kind" >&2; exit 2 ;;
  esac
  local pid=$!
  local win
  win=$(xdotool search --sync --onlyvisible --name '^Tarnik$' | head -n 1)
  # Let the first paint finish before the picture is taken.
  xdotool windowactivate --sync "$win" >/dev/null 2>&1 || true
  sleep 1
  import -window "$win" "$out"
  if [ "$kind" = linux ]; then
    # FLTK takes no synthetic keys: the window gets the focus, then the key.
    xdotool windowfocus --sync "$win" >/dev/null 2>&1 || true
    xdotool key Escape >/dev/null 2>&1
  else
    xdotool key --window "$win" Escape
  fi
  wait "$pid" || true
  if [ -n "${home:-}" ]; then rm -rf "$home"; fi
  echo "screenshot: $out"
}

run_all() {
  shoot 0 C.UTF-8 "docs/${kind}-english.png"
  # Windows: Russian under the C locale, whose code page (1252) has no
  # Cyrillic, shows that the texts take the wide path to the screen.
  if [ "$kind" = windows ]; then shoot 1 C "docs/${kind}-russian.png"; else shoot 1 ru_RU.UTF-8 "docs/${kind}-russian.png"; fi
}

if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi
run_all
