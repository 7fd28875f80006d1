#!/usr/bin/env bash
# Builds the libFuzzer targets (build/fuzz: clang, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each for a bounded time over its own
# corpus, build/fuzz/corpus/<target>, with the seeds copied in. Fails when
# any target finds something; the input that did it is kept in
# build/fuzz/findings/<target>/.
#   scripts/fuzz.sh                         every target, 60 seconds each
#   scripts/fuzz.sh -t 3600 nmea_drain_fuzzer   one target for an hour
# TARNIK_FUZZ_JOBS=n runs n processes per target (libFuzzer's fork mode).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
top=$(pwd)
seconds=60
if [ "${1:-}" = "-t" ]; then
  seconds=$2
  shift 2
fi
jobs=${TARNIK_FUZZ_JOBS:-1}
build=build/fuzz

cmake -C fuzz/fuzz_config.cmake -S . -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target tarnik_fuzzers -j "$(nproc)"

# The targets, each with its longest input and dictionary, as CMake lists them.
declare -A max_len dictionary
all_targets=()
while read -r name length dict; do
  all_targets+=("$name")
  max_len[$name]=$length
  dictionary[$name]=$dict
done <"$build/fuzz_targets.txt"
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=("${all_targets[@]}")
for target in "${targets[@]}"; do
  if [ -z "${max_len[$target]:-}" ]; then
    echo "fuzz.sh: no target $target; the targets: ${all_targets[*]}" >&2
    exit 2
  fi
done

rm -rf "$build/seeds"
python3 fuzz/make_seeds.py "$build/seeds" "$build/res/Tarnik.res" tests/data/nmea

# Each target runs in a process of its own, as many at once as there are
# cores for them; each writes its summary line to a file of its own.
run_target() {
  local target=$1
  local corpus=$build/corpus/$target findings=$build/findings/$target log=$build/logs/$target.log
  mkdir -p "$corpus" "$findings" "$(dirname "$log")"
  cp -n "$build/seeds/$target"/* "$corpus"/ 2>/dev/null || true
  local options=(-max_total_time="$seconds" -max_len="${max_len[$target]}" -timeout=25 -rss_limit_mb=2048
                 -print_final_stats=1 -artifact_prefix="$findings/")
  [ "${dictionary[$target]}" = - ] || options+=(-dict="${dictionary[$target]}")
  [ "$jobs" -le 1 ] || options+=(-fork="$jobs")
  local result=ok
  "$build/fuzz/$target" "${options[@]}" "$corpus" >"$log" 2>&1 || result="FINDING (see $log and $findings)"
  # The executions: the final statistics, or in fork mode the last status line.
  local runs
  runs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | awk '{s += $2} END {print s + 0}' || true)
  [ "$runs" -gt 0 ] || runs=$(grep -o '^#[0-9]*' "$log" | tail -1 | tr -d '#' || true)
  printf '%-24s %12s executions %12s a minute  %s\n' "$target" "${runs:-0}" \
    "$(( ${runs:-0} * 60 / seconds ))" "$result" >"$build/logs/$target.summary"
}

at_once=$(( $(nproc) / jobs ))
[ "$at_once" -ge 1 ] || at_once=1
for target in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$at_once" ]; do wait -n || true; done
  echo "fuzz: $target for ${seconds}s"
  rm -f "$build/logs/$target.summary"
  run_target "$target" &
done
wait

status=0
for target in "${targets[@]}"; do
  summary=$build/logs/$target.summary
  if [ -f "$summary" ]; then cat "$summary"; else echo "$target: no result"; status=1; fi
  grep -q ' ok$' "$summary" 2>/dev/null || status=1
done
exit $status
