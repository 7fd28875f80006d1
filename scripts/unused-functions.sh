#!/usr/bin/env bash
# Lists the functions of the project's own sources that none of its native
# programs links in, and fails on any not in scripts/unused-functions.keep.
# The programs are linked with --gc-sections over sections of one function
# each (build/gc, unoptimised, so that no call is inlined away); a function is unused when the linker drops its section
# and no program holds its symbol. Functions of the Windows-only files are
# outside this build; those only tests, benchmarks or fuzzers call are not.
#   scripts/unused-functions.sh        check (the build folder is reused)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
build=build/gc
programs=(tarnik tarnik-cli tarnik-script tarnik-icon-png)
keep=scripts/unused-functions.keep

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTARNIK_BENCHMARKS=OFF \
  -DCMAKE_CXX_FLAGS="-ffunction-sections -fdata-sections" -DCMAKE_C_FLAGS="-ffunction-sections -fdata-sections" \
  -DCMAKE_EXE_LINKER_FLAGS="-Wl,--gc-sections -Wl,--print-gc-sections" >/dev/null
# Linked afresh, so that the linker says again what it drops.
paths=()
for program in "${programs[@]}"; do
  path=$(find "$build" -name "$program" -type f -perm -u+x | head -1)
  [ -z "$path" ] || rm -f "$path"
done
log=$build/gc-sections.log
cmake --build "$build" -j "${TARNIK_JOBS:-6}" --target "${programs[@]}" >"$log" 2>&1 || {
  cat "$log" >&2
  exit 1
}
for program in "${programs[@]}"; do paths+=("$(find "$build" -name "$program" -type f -perm -u+x | head -1)"); done

# The project's own functions: strong definitions in the programs' objects
# (templates and inline functions are weak, and the standard library's are
# not in these objects).
objects=$(find "$build" -name '*.o' -not -path '*/tests/*')
ours=$(nm --defined-only $objects 2>/dev/null | awk '$2 == "T" || $2 == "t" {print $3}' | sort -u)
# Dropped sections: .text.<symbol> (gcc puts cold parts in .text.unlikely.<symbol>).
dropped=$(awk -F"'" '/removing unused section .\.text\./ {print $2}' "$log" |
  sed -E 's/^\.text\.((unlikely|startup|hot|exit)\.)?//; s/\.(cold|part\.[0-9]+|constprop\.[0-9]+|isra\.[0-9]+)$//' | sort -u)
linked=$(nm --defined-only "${paths[@]}" 2>/dev/null | awk 'NF >= 3 {print $3}' | sort -u)
unused=$(comm -12 <(printf '%s\n' "$dropped") <(printf '%s\n' "$ours") | comm -23 - <(printf '%s\n' "$linked") |
  grep -v '^$' | c++filt | sort -u || true)

# The kept list: one function a line as c++filt names it, a tab, and why.
kept=$( (grep -v -e '^#' -e '^$' "$keep" || true) | cut -f1 | sort -u)
unexpected=$(comm -23 <(printf '%s\n' "$unused") <(printf '%s\n' "$kept") | grep -v '^$' || true)
stale=$(comm -13 <(printf '%s\n' "$unused") <(printf '%s\n' "$kept") | grep -v '^$' || true)

echo "unused-functions: $(printf '%s\n' "$unused" | grep -c . || true) function(s) no program links in, $(printf '%s\n' "$kept" | grep -c . || true) kept"
if [ -n "$stale" ]; then
  echo "unused-functions: kept but linked in now (or gone): take them off $keep:"
  printf '  %s\n' $'\n'"$stale" | sed '/^  $/d'
fi
if [ -n "$unexpected" ]; then
  echo "unused-functions: no program links in these; delete them, or keep them in $keep with the reason:"
  printf '%s\n' "$unexpected" | sed 's/^/  /'
  exit 1
fi
