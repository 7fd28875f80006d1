#!/usr/bin/env bash
# Builds the native benchmarks and the peers' harnesses with optimisation,
# runs them all and gpsdecode on the same work, and prints one table.
# Arguments go to every benchmark executable (--benchmark_filter=... etc.);
# with --benchmark_repetitions=N the table takes each benchmark's median,
# the way to a figure on a machine that is busy with other work.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
./scripts/install-deps.sh bench
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARNIK_BENCHMARKS=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build build/bench -j "$(nproc)"
results=build/bench/results
rm -rf "$results"
mkdir -p "$results"
status=0
for b in build/bench/bench/tarnik_bench_* build/bench/bench/tarnik_peer_*; do
  [ -x "$b" ] || continue
  name=$(basename "$b")
  echo "== $name"
  "$b" --benchmark_out="$results/$name.json" --benchmark_out_format=json "$@" || status=1
done
echo
python3 bench/bench_table.py "$results" tests/data/nmea || status=1
exit $status
