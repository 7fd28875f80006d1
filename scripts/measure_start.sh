#!/usr/bin/env bash
# Measures the native program's start: the time from starting the process to
# its first painted window, and its resident memory once the window is shown.
#   scripts/measure_start.sh [BUILD_DIR] [RUNS]
# Goals: under 150 ms and under 20 MB. Runs under Xvfb when there is no display.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
build=${1:-build/linux}
runs=${2:-10}
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi
if [ ! -x "$build/app/tarnik" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build" --target tarnik
fi
exec python3 - "$build/app/tarnik" "$runs" <<'PY'
import json, os, statistics, subprocess, sys, tempfile, time

program, runs = sys.argv[1], int(sys.argv[2])

def one_run():
    with tempfile.TemporaryDirectory(prefix="tarnik-start-") as home:
        dump = os.path.join(home, "dump.txt")
        env = dict(os.environ, XDG_CONFIG_HOME=home, TARNIK_VIEW_DUMP=dump, LANG="C.UTF-8", LC_ALL="C.UTF-8")
        started = time.monotonic_ns()  # the same clock as the program's stamp
        process = subprocess.Popen([program], env=env, stdin=subprocess.DEVNULL,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            deadline = time.monotonic() + 10
            while time.monotonic() < deadline:
                try:
                    window = json.loads(open(dump).readline())
                except (OSError, ValueError):
                    window = {}
                if window.get("painted_ns", 0) > 0:
                    rss = next(int(line.split()[1]) for line in open(f"/proc/{process.pid}/status")
                               if line.startswith("VmRSS:"))
                    return (window["painted_ns"] - started) / 1e6, rss / 1024
                time.sleep(0.002)
            raise SystemExit("the window was not painted within 10 s")
        finally:
            process.kill()
            process.wait()

one_run()  # warm-up: caches of fonts and libraries
times, sizes = zip(*(one_run() for _ in range(runs)))
print(f"first painted window: median {statistics.median(times):.1f} ms "
      f"(min {min(times):.1f}, max {max(times):.1f}; goal < 150 ms)")
print(f"resident memory when shown: median {statistics.median(sizes):.1f} MB "
      f"(min {min(sizes):.1f}, max {max(sizes):.1f}; goal < 20 MB)")
PY
