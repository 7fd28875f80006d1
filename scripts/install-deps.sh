#!/usr/bin/env bash
# Installs the Debian packages a purpose needs; safe to run again, it only
# installs what is missing.
#   scripts/install-deps.sh            everything (the tests need it all)
#   scripts/install-deps.sh run        building and running the native program
#   scripts/install-deps.sh windows    building and running the Windows build under Wine
#   scripts/install-deps.sh bench      the benchmarks and their peers
#   scripts/install-deps.sh package    the Windows zip and the Debian package
#   scripts/install-deps.sh native-test  the native build and its tests
#   scripts/install-deps.sh test       everything (same as no argument)
# Several purposes may be named at once.
set -euo pipefail

# The native program: a compiler, the build tools, FLTK for its window and
# the dialog's font. xvfb-run for starting it without a display.
run_packages=(
  build-essential cmake ninja-build pkg-config
  libfltk1.3-dev libfontconfig-dev fonts-liberation2
  libgeographiclib-dev help2man
  xvfb xauth
  # windres alone: the native build embeds the resources compiled from the
  # same script as the Windows build's.
  binutils-mingw-w64-i686
)
# The 32-bit Windows build and Wine to run it; fonts-wine has Wine's own
# fonts, Marlett among them, without which a frame that Wine draws itself
# shows letters for its buttons.
windows_packages=(
  g++-mingw-w64-i686-posix binutils-mingw-w64-i686
  wine wine32:i386 fonts-wine
)
# Google Benchmark and the peers the figures are held against.
bench_packages=(
  libbenchmark-dev
  libhamlib-dev gpsd-clients
  linux-perf
)
# Packaging and checking the packages (unzip and xdotool for the checks that
# unpack the zip and start both programs).
package_packages=(
  zip unzip dpkg-dev file lintian help2man xdotool
)
# The tests: the above, the test framework, the sanitizers' and fuzzers'
# compiler, window-system tools, and the peers used as oracles.
test_packages=(
  googletest libgtest-dev
  clang libclang-rt-14-dev clang-format
  xdotool x11-utils x11-xserver-utils imagemagick openbox xclip
  gpsd gpsd-clients libhamlib-dev libgeographiclib-dev geographiclib-tools
  wsjtx
  python3 locales socat
)

purposes=("$@")
if [ ${#purposes[@]} -eq 0 ]; then purposes=(test); fi

packages=()
want_windows=0
want_locale=0
for purpose in "${purposes[@]}"; do
  case $purpose in
    run) packages+=("${run_packages[@]}") ;;
    windows) packages+=("${run_packages[@]}" "${windows_packages[@]}"); want_windows=1 ;;
    bench) packages+=("${run_packages[@]}" "${bench_packages[@]}") ;;
    package) packages+=("${run_packages[@]}" "${windows_packages[@]}" "${package_packages[@]}"); want_windows=1 ;;
    native-test)
      packages+=("${run_packages[@]}" "${bench_packages[@]}" "${test_packages[@]}"); want_locale=1 ;;
    test|all)
      packages+=("${run_packages[@]}" "${windows_packages[@]}" "${bench_packages[@]}"
                 "${package_packages[@]}" "${test_packages[@]}")
      want_windows=1; want_locale=1 ;;
    *) echo "usage: $0 [run|windows|bench|package|native-test|test]..." >&2; exit 2 ;;
  esac
done

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi

if [ $want_windows -eq 1 ] && ! dpkg --print-foreign-architectures | grep -qx i386; then
  "${sudo_cmd[@]}" dpkg --add-architecture i386
fi

# One query for all, so that a machine with everything is done at once.
declare -A installed=()
while read -r status name qualified; do
  if [ "$status" = installed ]; then installed[$name]=1; installed[$qualified]=1; fi
done < <(dpkg-query -W -f='${db:Status-Status} ${Package} ${Package}:${Architecture}\n' "${packages[@]}" 2>/dev/null || true)
missing=()
for p in "${packages[@]}"; do
  [ -n "${installed[$p]:-}" ] || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  mapfile -t missing < <(printf '%s\n' "${missing[@]}" | sort -u)
  echo "install-deps: installing ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update -qq
  # Packages such as gpsd would start their service on install, and a gpsd
  # of the system's own is not ours to start: services stay down while
  # installing (policy-rc.d answers "not allowed"), unless a policy is set.
  policy=/usr/sbin/policy-rc.d
  own_policy=0
  if [ ! -e $policy ]; then
    printf '#!/bin/sh\nexit 101\n' | "${sudo_cmd[@]}" tee $policy >/dev/null
    "${sudo_cmd[@]}" chmod +x $policy
    own_policy=1
  fi
  status=0
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" || status=$?
  if [ $own_policy -eq 1 ]; then "${sudo_cmd[@]}" rm -f $policy; fi
  [ $status -eq 0 ] || exit $status
fi

# A comma-decimal locale for the tests of locale-dependent number texts.
if [ $want_locale -eq 1 ] && ! locale -a 2>/dev/null | grep -qi '^ru_RU.utf8$'; then
  "${sudo_cmd[@]}" localedef -i ru_RU -f UTF-8 ru_RU.UTF-8
fi

# The posix thread model of mingw-w64 gives std::thread and std::mutex.
if [ $want_windows -eq 1 ] &&
   [ "$(readlink -f /usr/bin/i686-w64-mingw32-g++ 2>/dev/null)" != "$(readlink -f /usr/bin/i686-w64-mingw32-g++-posix)" ]; then
  "${sudo_cmd[@]}" update-alternatives --set i686-w64-mingw32-g++ /usr/bin/i686-w64-mingw32-g++-posix >/dev/null 2>&1 || true
  "${sudo_cmd[@]}" update-alternatives --set i686-w64-mingw32-gcc /usr/bin/i686-w64-mingw32-gcc-posix >/dev/null 2>&1 || true
fi
