// The WGS84 geodesic between two positions, where the build has GeographicLib.
#pragma once

#include "locator/arc_seconds.h"

#include <optional>

namespace tarnik::cli {

struct CGeodesic {
  double m_dKilometres;
  double m_dBearing;  // initial azimuth, degrees clockwise from north, [0, 360)
};

// Whether this build can compute it.
bool GeodesicAvailable();

CGeodesic Wgs84Geodesic(Position from, Position to);

}  // namespace tarnik::cli
