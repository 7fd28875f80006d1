#include "tools/cli/geodesic.h"

#include <limits>

namespace tarnik::cli {

// Builds without GeographicLib (the Windows one: Debian has none for mingw).
bool GeodesicAvailable() { return false; }

CGeodesic Wgs84Geodesic(Position, Position) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  return CGeodesic{nan, nan};
}

}  // namespace tarnik::cli
