/*
 * Solves the inverse geodesic problem with GeographicLib, converting arc-seconds to degrees on the
 * way in and metres to kilometres on the way out.
 */
#include "tools/cli/geodesic.h"

#include <GeographicLib/Geodesic.hpp>

namespace tarnik::cli {

bool GeodesicAvailable() { return true; }

CGeodesic Wgs84Geodesic(Position from, Position to) {
  double metres = 0;
  double azimuth = 0;
  double finalAzimuth = 0;
  GeographicLib::Geodesic::WGS84().Inverse(from.lat / 3600, from.lon / 3600, to.lat / 3600, to.lon / 3600,
                                           metres, azimuth, finalAzimuth);
  // Westward azimuths come back negative: -90 becomes 270.
  if (azimuth < 0) azimuth += 360;
  azimuth += 0.0;  // no "-0" for a path due north
  return CGeodesic{metres / 1000, azimuth};
}

}  // namespace tarnik::cli
