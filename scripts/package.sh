#!/usr/bin/env bash
# Makes the packages, named with the resources' VERSIONINFO version, and
# checks them:
#   build/package/tarnik_<version>_<arch>.deb    the native program (CPack)
#   build/package/Tarnik-<version>-win32.zip     Tarnik.exe, tarnik-cli.exe and
#                                                the Windows users' README.txt
# Checks: lintian without errors or warnings, the package's files and control
# fields, the tarnik extracted from it starts; the zip holds exactly its three
# files, its README names no developer's tool, and its Tarnik.exe starts under
# Wine, whose server is ended afterwards.
#   scripts/package.sh [--no-check]
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
top=$(pwd)
check=1
if [ "${1:-}" = --no-check ]; then check=0; fi

"$top/scripts/install-deps.sh" package

if [ $check -eq 1 ] && [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi

jobs=$(nproc)
out=$top/build/package
mkdir -p "$out"
maintainer="$(git -C "$top" log -1 --format='%an <%ae>' 2>/dev/null || true)"
maintainer=${maintainer:-Tarnik maintainers <maintainers@tarnik.example>}

# --- Debian package of the native program ------------------------------------
linux=$top/build/package-linux
cmake -S . -B "$linux" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DTARNIK_BENCHMARKS=OFF \
  "-DTARNIK_PACKAGE_MAINTAINER=$maintainer" >/dev/null
cmake --build "$linux" -j "$jobs"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$linux/CMakeCache.txt")
(cd "$linux" && cpack -G DEB -B "$out" >/dev/null)
rm -rf "$out/_CPack_Packages"
deb=$(ls "$out"/tarnik_"$version"_*.deb)
echo "package: $deb"

# --- Windows zip -------------------------------------------------------------------
windows=$top/build/package-windows
cmake -S . -B "$windows" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DTARNIK_BENCHMARKS=OFF \
  -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-i686.cmake" >/dev/null
cmake --build "$windows" -j "$jobs" --target tarnik tarnik-cli
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
mkdir "$stage/Tarnik-$version"
i686-w64-mingw32-strip -o "$stage/Tarnik-$version/Tarnik.exe" "$windows/app/Tarnik.exe"
i686-w64-mingw32-strip -o "$stage/Tarnik-$version/tarnik-cli.exe" "$windows/tools/cli/tarnik-cli.exe"
# The users' README as plain text with Windows line ends, for Notepad.
sed 's/$/\r/' packaging/README-windows.txt > "$stage/Tarnik-$version/README.txt"
# The tree has no licence file, so the zip carries none.
if [ -f LICENSE ]; then sed 's/$/\r/' LICENSE > "$stage/Tarnik-$version/LICENSE.txt"; fi
zip=$out/Tarnik-$version-win32.zip
rm -f "$zip"
(cd "$stage" && zip -qrX "$zip" "Tarnik-$version")
echo "package: $zip"

[ $check -eq 1 ] || exit 0

# --- Checks ----------------------------------------------------------------------
status=0
fail() { echo "package check FAILED: $*" >&2; status=1; }

# Clean means no error and no warning; lintian's other tags are printed.
lintian_report=$(lintian --fail-on error,warning "$deb") || fail "lintian reports errors or warnings"
if [ -n "$lintian_report" ]; then
  printf '%s\n' "$lintian_report"
  if grep -q '^[EW]:' <<<"$lintian_report"; then fail "lintian: errors or warnings above"; fi
fi
control=$(dpkg-deb -f "$deb")
for field in "Package: tarnik" "Version: $version" "Section: hamradio"; do
  grep -qx "$field" <<<"$control" || fail "control field '$field' missing"
done
grep -q '^Depends: .*libfltk1.3' <<<"$control" || fail "the dependencies miss FLTK"
contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
files=(./usr/bin/tarnik ./usr/bin/tarnik-cli ./usr/share/applications/tarnik.desktop
       ./usr/share/man/man1/tarnik.1.gz ./usr/share/man/man1/tarnik-cli.1.gz
       ./usr/share/doc/tarnik/copyright ./usr/share/doc/tarnik/changelog.gz)
for size in 16 22 24 32 48 64 128 256; do files+=("./usr/share/icons/hicolor/${size}x$size/apps/tarnik.png"); done
for file in "${files[@]}"; do
  grep -qx "$file" <<<"$contents" || fail "$file not in the package"
done

# Waits for a window of that exact name, then closes it with Escape.
starts() {  # name command...
  local name=$1; shift
  "$@" &
  local pid=$!
  local win
  if ! win=$(timeout 60 xdotool search --sync --onlyvisible --name "^$name\$" | head -n 1) || [ -z "$win" ]; then
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    return 1
  fi
  xdotool windowfocus --sync "$win" >/dev/null 2>&1 || true
  xdotool key --window "$win" Escape >/dev/null 2>&1 || true
  xdotool key Escape >/dev/null 2>&1 || true
  wait "$pid"
}

dpkg-deb -x "$deb" "$stage/deb"
mkdir -p "$stage/config"
if starts Tarnik env XDG_CONFIG_HOME="$stage/config" "$stage/deb/usr/bin/tarnik"; then
  echo "package check: the extracted tarnik starts"
else
  fail "the extracted tarnik does not start"
fi

mkdir -p "$stage/zip"
(cd "$stage/zip" && unzip -q "$zip")
zipped=$(cd "$stage/zip" && find . -type f | sort | tr '\n' ' ')
expected="./Tarnik-$version/README.txt ./Tarnik-$version/Tarnik.exe ./Tarnik-$version/tarnik-cli.exe "
[ "$zipped" = "$expected" ] || fail "the zip holds '$zipped', not '$expected'"
readme=$stage/zip/Tarnik-$version/README.txt
# Written for Windows users: Notepad's line ends, and no developer's tool.
if grep -nE 'scripts/|\.sh\b|install-deps|cmake|ctest|apt(-get)? |xvfb|wineprefix' "$readme"; then
  fail "the zip's README names a developer's tool (above)"
fi
[ "$(grep -c $'\r$' "$readme")" = "$(wc -l < "$readme")" ] || fail "the zip's README lacks CRLF line ends"

export TARNIK_WINEPREFIX=${TARNIK_WINEPREFIX:-$top/build/package/wineprefix}
# The prefix's server outlives the run unless ended: end it on every way out.
trap 'WINEPREFIX=$TARNIK_WINEPREFIX wineserver -k >/dev/null 2>&1 || true; rm -rf "$stage"' EXIT
"$top/scripts/wine-prefix.sh"
if starts Tarnik "$top/scripts/wine-run.sh" "$stage/zip/Tarnik-$version/Tarnik.exe"; then
  echo "package check: the zip's Tarnik.exe starts under Wine"
else
  fail "the zip's Tarnik.exe does not start under Wine"
fi
cli_out=$("$top/scripts/wine-run.sh" "$stage/zip/Tarnik-$version/tarnik-cli.exe" locator 50.4375 30.4583333 </dev/null | tr -d '\r') || true
[ "$cli_out" = KO50FK ] || fail "the zip's tarnik-cli.exe gives '$cli_out' for KO50FK's centre"
WINEPREFIX=$TARNIK_WINEPREFIX wineserver -k >/dev/null 2>&1 || true
WINEPREFIX=$TARNIK_WINEPREFIX wineserver -w >/dev/null 2>&1 || true
[ $status -eq 0 ] && echo "package checks: OK"
exit $status
