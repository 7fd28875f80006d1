// The same pseudo-random pairs of positions for our path benchmark and the
// peer's, so that both time the same work.
#pragma once

#include "locator/arc_seconds.h"

#include <cstddef>
#include <random>
#include <vector>

struct BenchPath {
  Position from;
  Position to;
};

// Whole arc-seconds anywhere on the globe, as typed entries give them.
// std::mt19937's sequence is fixed by the standard; the distributions' are not,
// hence the plain modulo.
inline std::vector<BenchPath> RandomPaths(std::size_t count = 4096) {
  std::mt19937 generator(12);
  const auto lon = [&] { return static_cast<ArcSeconds>(static_cast<long>(generator() % 1295999) - 647999); };
  const auto lat = [&] { return static_cast<ArcSeconds>(static_cast<long>(generator() % 647999) - 323999); };
  std::vector<BenchPath> paths(count);
  for (BenchPath& path : paths) {
    path.from = {lon(), lat()};
    path.to = {lon(), lat()};
  }
  return paths;
}
