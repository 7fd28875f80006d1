#!/usr/bin/env bash
# Makes the packages, named with the resources' VERSIONINFO version, and
# checks them:
#   build/package/tarnik_<version>_<arch>.deb    the native program (CPack)
#   build/package/Tarnik-<version>-win32.zip     Tarnik.exe and its README
# Checks: lintian without errors, the package's files and control fields,
# the tarnik extracted from it starts; the zip's Tarnik.exe starts under Wine.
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
maintainer=${maintainer:-Tarnik maintainers <tarnik@invalid>}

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
cmake --build "$windows" -j "$jobs" --target tarnik
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
mkdir "$stage/Tarnik-$version"
i686-w64-mingw32-strip -o "$stage/Tarnik-$version/Tarnik.exe" "$windows/app/Tarnik.exe"
# The README as plain text with Windows line ends, for Notepad.
sed 's/$/\r/' README.md > "$stage/Tarnik-$version/README.txt"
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

if ! lintian --fail-on error "$deb"; then fail "lintian reports errors"; fi
control=$(dpkg-deb -f "$deb")
for field in "Package: tarnik" "Version: $version" "Section: hamradio"; do
  grep -qx "$field" <<<"$control" || fail "control field '$field' missing"
done
grep -q '^Depends: .*libfltk1.3' <<<"$control" || fail "the dependencies miss FLTK"
contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for file in ./usr/bin/tarnik ./usr/share/applications/tarnik.desktop ./usr/share/man/man1/tarnik.1.gz \
            ./usr/share/icons/hicolor/16x16/apps/tarnik.png ./usr/share/icons/hicolor/32x32/apps/tarnik.png \
            ./usr/share/doc/tarnik/copyright ./usr/share/doc/tarnik/changelog.gz; do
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
export TARNIK_WINEPREFIX=${TARNIK_WINEPREFIX:-$top/build/package/wineprefix}
"$top/scripts/wine-prefix.sh"
if starts Tarnik "$top/scripts/wine-run.sh" "$stage/zip/Tarnik-$version/Tarnik.exe"; then
  echo "package check: the zip's Tarnik.exe starts under Wine"
else
  fail "the zip's Tarnik.exe does not start under Wine"
fi
[ $status -eq 0 ] && echo "package checks: OK"
exit $status
