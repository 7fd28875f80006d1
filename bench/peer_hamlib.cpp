// Hamlib's locator functions on the work of bench_locator.cpp: the round trip
// over every locator, and qrb over the same pairs as ComputePath.
#include "bench/random_paths.h"

#include <hamlib/rig.h>
#include <hamlib/rotator.h>

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

constexpr long kLocatorCount = 18L * 18 * 10 * 10 * 24 * 24;
constexpr double kArcSecondsPerDegree = 3600;

// Hamlib traces every call to stderr unless told not to; a user's program
// turns that off, and so do we.
void Quiet() { rig_set_debug(RIG_DEBUG_NONE); }

void BM_HamlibFullRoundTrip(benchmark::State& state) {
  Quiet();
  for (auto _ : state) {
    long same = 0;
    char text[7] = {};
    char back[7] = {};
    for (text[0] = 'A'; text[0] <= 'R'; ++text[0])
      for (text[1] = 'A'; text[1] <= 'R'; ++text[1])
        for (text[2] = '0'; text[2] <= '9'; ++text[2])
          for (text[3] = '0'; text[3] <= '9'; ++text[3])
            for (text[4] = 'A'; text[4] <= 'X'; ++text[4])
              for (text[5] = 'A'; text[5] <= 'X'; ++text[5]) {
                double lon = 0;
                double lat = 0;
                locator2longlat(&lon, &lat, text);
                longlat2locator(lon, lat, back, 3);
                same += std::memcmp(back, text, 6) == 0;
              }
    state.counters["same"] = static_cast<double>(same);
  }
  state.SetItemsProcessed(state.iterations() * kLocatorCount);
}
BENCHMARK(BM_HamlibFullRoundTrip)->Unit(benchmark::kMillisecond)->Iterations(1);

// Numbers only: qrb gives no texts.
void BM_HamlibQrb(benchmark::State& state) {
  struct Degrees {
    double lon1, lat1, lon2, lat2;
  };
  Quiet();
  std::vector<Degrees> paths;
  for (const BenchPath& path : RandomPaths())
    paths.push_back({path.from.lon / kArcSecondsPerDegree, path.from.lat / kArcSecondsPerDegree,
                     path.to.lon / kArcSecondsPerDegree, path.to.lat / kArcSecondsPerDegree});
  std::size_t i = 0;
  for (auto _ : state) {
    const Degrees& p = paths[i];
    i = i + 1 == paths.size() ? 0 : i + 1;
    double distance = 0;
    double azimuth = 0;
    qrb(p.lon1, p.lat1, p.lon2, p.lat2, &distance, &azimuth);
    benchmark::DoNotOptimize(distance);
    benchmark::DoNotOptimize(azimuth);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HamlibQrb)->MinWarmUpTime(0.5);

}  // namespace
