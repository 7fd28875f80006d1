// Lines per second through the NMEA interpreter alone, over every line of the
// receiver logs in the tree, cut at CR/LF as the dialog cuts them. The lines
// are cut once before timing, so only the interpreter is measured.
#include "bench/receiver_logs.h"
#include "gps/line_cutter.h"
#include "gps/nmea_interpreter.h"

#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

// One chunk: every line handed out lies in bytes itself.
std::vector<std::string_view> CutLines(std::string_view bytes) {
  std::vector<std::string_view> lines;
  CLineCutter cutter;
  cutter.Cut(bytes, [&](std::string_view line) { lines.push_back(line); });
  return lines;
}

void BM_InterpretLogs(benchmark::State& state) {
  const std::string logs = ReceiverLogs(TARNIK_NMEA_LOG_DIR);
  const std::vector<std::string_view> lines = CutLines(logs);
  if (lines.empty()) {
    state.SkipWithError("no receiver logs in " TARNIK_NMEA_LOG_DIR);
    return;
  }
  // One interpreter over all passes, as the dialog keeps one over a session;
  // a tick per pass keeps the fix ageing as it would.
  CNmeaInterpreter interpreter;
  int fixes = 0;
  for (auto _ : state) {
    for (const std::string_view line : lines) fixes += interpreter.InterpretLine(line, true).bFix;
    interpreter.Tick();
    benchmark::DoNotOptimize(fixes);
  }
  const double total = static_cast<double>(lines.size()) * static_cast<double>(state.iterations());
  state.counters["lines/s"] = benchmark::Counter(total, benchmark::Counter::kIsRate);
  state.counters["lines"] = static_cast<double>(lines.size());
}
BENCHMARK(BM_InterpretLogs)->Unit(benchmark::kMillisecond)->MinWarmUpTime(0.5);

}  // namespace
