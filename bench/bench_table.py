#!/usr/bin/env python3
"""Runs gpsdecode on the receiver logs, reads the benchmarks' JSON results and
prints one table: what, ours, the peer's, the ratio.

usage: bench_table.py RESULTS_DIR NMEA_LOG_DIR
RESULTS_DIR holds one <executable>.json per benchmark executable.
"""
import json
import os
import pathlib
import resource
import statistics
import subprocess
import sys
import tempfile

LOCATORS = 18 * 18 * 10 * 10 * 24 * 24
GPSDECODE_PASSES = 20  # over the logs, so that gpsdecode runs about a second
GPSDECODE_RUNS = 3  # the median stands, as for the benchmarks' repetitions


def load(results, executable):
    """The executable's results by name; with --benchmark_repetitions, the
    median of the repetitions stands for the benchmark."""
    path = results / f"{executable}.json"
    if not path.exists():
        return {}
    data = json.loads(path.read_text())
    plain, medians = {}, {}
    for b in data.get("benchmarks", []):
        if "error_occurred" in b:
            continue
        if b.get("run_type") == "aggregate":
            if b.get("aggregate_name") == "median":
                medians[b["run_name"]] = b
        else:
            plain[b["run_name"] if "run_name" in b else b["name"]] = b
    plain.update(medians)
    return plain


def find(benchmarks, name):
    """The result of `name`, whatever options (/iterations:N, /real_time) follow it."""
    return next((b for n, b in benchmarks.items() if n == name or n.startswith(name + "/")), None)


def seconds(bench, key):
    scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}[bench["time_unit"]]
    return bench[key] * scale


def gpsdecode_lines_per_second(log_dir):
    logs = sorted(pathlib.Path(log_dir).glob("*.log"))
    data = b""
    for log in logs:
        text = log.read_bytes()
        data += text if text.endswith(b"\n") else text + b"\n"
    lines = data.count(b"\n") * GPSDECODE_PASSES
    rates = []
    with tempfile.TemporaryFile() as stream:
        stream.write(data * GPSDECODE_PASSES)
        for _ in range(GPSDECODE_RUNS):
            stream.seek(0)
            before = resource.getrusage(resource.RUSAGE_CHILDREN)
            subprocess.run(["gpsdecode"], stdin=stream, stdout=subprocess.DEVNULL, check=True)
            after = resource.getrusage(resource.RUSAGE_CHILDREN)
            cpu = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
            rates.append(lines / cpu)
    return statistics.median(rates)


def main():
    results = pathlib.Path(sys.argv[1])
    log_dir = sys.argv[2]
    locator = load(results, "tarnik_bench_locator")
    hamlib = load(results, "tarnik_peer_hamlib")
    drain = load(results, "tarnik_bench_nmea_drain")
    core = load(results, "tarnik_bench_nmea_core")
    reader = load(results, "tarnik_bench_com_reader")
    gpsdecode = gpsdecode_lines_per_second(log_dir)

    rows = []  # what, ours, peer's, ratio (ours as many times the peer), goal

    def add(what, ours, peer, ratio, goal):
        rows.append((what, ours, peer, ratio, goal))

    ours, peer = find(locator, "BM_FullRoundTrip"), find(hamlib, "BM_HamlibFullRoundTrip")
    if ours and peer:
        a, b = seconds(ours, "cpu_time"), seconds(peer, "cpu_time")
        add(f"round trip, all {LOCATORS:,} locators", f"{a * 1e3:.0f} ms", f"{b * 1e3:.0f} ms (Hamlib)",
            b / a, 200)

    ours, peer = find(locator, "BM_ComputePath"), find(hamlib, "BM_HamlibQrb")
    if ours and peer:
        a, b = seconds(ours, "cpu_time"), seconds(peer, "cpu_time")
        add("ComputePath with texts vs qrb, random pairs", f"{a * 1e9:.0f} ns", f"{b * 1e9:.0f} ns (qrb)",
            b / a, 6)

    # The interpreter core alone: tarnik_bench_nmea_core, benchmark BM_InterpretLogs
    # with a "lines/s" counter over the same logs.
    ours = find(core, "BM_InterpretLogs")
    if ours:
        rate = ours["lines/s"]
        add("interpreter core, every log line", f"{rate / 1e3:,.0f} k lines/s",
            f"{gpsdecode / 1e3:,.0f} k lines/s (gpsdecode)", rate / gpsdecode, 20)
    else:
        add("interpreter core, every log line", "not built", f"{gpsdecode / 1e3:,.0f} k lines/s (gpsdecode)",
            None, 20)

    ours = find(drain, "BM_DrainAndInterpret")
    if ours:
        rate = ours["lines/s"]
        add("drain + interpreter + dialog, every log line", f"{rate / 1e3:,.0f} k lines/s",
            f"{gpsdecode / 1e3:,.0f} k lines/s (gpsdecode)", rate / gpsdecode, 10)

    # The same ticks without the dialog: what is left is the dialog's share.
    ours = find(drain, "BM_DrainAndInterpretWithoutDialog")
    if ours:
        rate = ours["lines/s"]
        add("drain + interpreter, no dialog", f"{rate / 1e3:,.0f} k lines/s",
            f"{gpsdecode / 1e3:,.0f} k lines/s (gpsdecode)", rate / gpsdecode, "-")

    ours = find(reader, "BM_ReaderCpuWhileStreaming")
    if ours:
        add("reader CPU at 4800 baud", f"{ours['reader_cpu_pct']:.3f}% of a core", "-", None, "< 0.1%")

    header = ("what", "ours", "peer's", "ratio", "goal")
    table = [header] + [
        (w, o, p, f"{r:.1f}x" if r is not None else "-",
         g if isinstance(g, str) else f">= {g}x") for w, o, p, r, g in rows]
    widths = [max(len(row[i]) for row in table) for i in range(len(header))]
    for n, row in enumerate(table):
        print("  ".join(cell.ljust(widths[i]) for i, cell in enumerate(row)).rstrip())
        if n == 0:
            print("  ".join("-" * w for w in widths))


if __name__ == "__main__":
    main()
