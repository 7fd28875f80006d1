#include "bench/random_paths.h"
#include "locator/dms.h"
#include "locator/locator.h"
#include "locator/path.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr long kLocatorCount = 18L * 18 * 10 * 10 * 24 * 24;

// Byte by byte: a wide compare of bytes just stored one at a time stalls on
// store forwarding and would time the check rather than the conversions.
bool SameLocator(const std::string& made, const char (&text)[6]) {
  return made.size() == 6 && made[0] == text[0] && made[1] == text[1] && made[2] == text[2] &&
         made[3] == text[3] && made[4] == text[4] && made[5] == text[5];
}

// Every locator: centre -> DMS entry -> locator, as the dialog's flows chain them.
void BM_FullRoundTrip(benchmark::State& state) {
  for (auto _ : state) {
    long same = 0;
    // Each character is stored only when its loop moves on, as a typist would change it.
    char text[6];
    for (text[0] = 'A'; text[0] <= 'R'; ++text[0])
      for (text[1] = 'A'; text[1] <= 'R'; ++text[1])
        for (text[2] = '0'; text[2] <= '9'; ++text[2])
          for (text[3] = '0'; text[3] <= '9'; ++text[3])
            for (text[4] = 'A'; text[4] <= 'X'; ++text[4])
              for (text[5] = 'A'; text[5] <= 'X'; ++text[5]) {
                const std::string_view locator(text, sizeof text);
                const Position centre = LocatorCentre(locator);
                const DmsEntry lon = SplitArcSeconds(centre.lon);
                const DmsEntry lat = SplitArcSeconds(centre.lat);
                Position position;
                const std::string back =
                    MakeLocator(lon.degrees, lon.minutes, lon.seconds, lon.hemisphere == 0, lat.degrees,
                                lat.minutes, lat.seconds, lat.hemisphere == 0, position);
                // Compared, so the work cannot be dropped; no forced store besides.
                same += SameLocator(back, text);
              }
    if (same != kLocatorCount) state.SkipWithError("round trip lost a locator");
    benchmark::DoNotOptimize(same);
  }
  state.SetItemsProcessed(state.iterations() * kLocatorCount);
}
// Warmed up: the run before may leave the core at a low clock.
BENCHMARK(BM_FullRoundTrip)->Unit(benchmark::kMillisecond)->MinWarmUpTime(0.5)->MinTime(2);

// Both texts for pseudo-random pairs, the same pairs as the peer's qrb.
void BM_ComputePath(benchmark::State& state) {
  const std::vector<BenchPath> paths = RandomPaths();
  std::size_t i = 0;
  for (auto _ : state) {
    const BenchPath& path = paths[i];
    i = i + 1 == paths.size() ? 0 : i + 1;
    PathTexts texts = ComputePath(path.from.lon, path.from.lat, path.to.lon, path.to.lat);
    benchmark::DoNotOptimize(texts);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ComputePath)->MinWarmUpTime(0.5);

}  // namespace
