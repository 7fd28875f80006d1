#include "locator/long_path.h"

#include "locator/fixed_text.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

// The same sphere and the same pi (3.1415926535) as ComputePath.
constexpr double kRadiansPerArcSecond = 4.84813681095679e-6;
constexpr double kDegreesPerRadian = 57.29577951471995;
constexpr double kNauticalMilesPerDegree = 60;
constexpr double kKilometresPerNauticalMile = 1.852;
constexpr double kMilesPerNauticalMile = 1.152;
constexpr double kShortestDirectedKilometres = 0.005;
constexpr double kCircleNauticalMiles = 360 * kNauticalMilesPerDegree;

constexpr double kFullCircle = 1296000;  // arc-seconds
constexpr double kHalfCircle = 648000;
constexpr double kRightAngle = 1.5707963;
constexpr double kAntipodeSinTolerance = 1e-6;
constexpr double kPoleCosTolerance = 1e-9;

constexpr double kNoBearing = std::numeric_limits<double>::quiet_NaN();

double ArcCosine(double x) { return std::acos(std::clamp(x, -1.0, 1.0)); }

double ReducedLongitudeDifference(ArcSeconds difference) {
  difference = std::fmod(difference, kFullCircle);
  if (difference > kHalfCircle)
    difference -= kFullCircle;
  else if (difference <= -kHalfCircle)
    difference += kFullCircle;
  return difference;
}

PathFigures FromNauticalMiles(double nauticalMiles, double bearing) {
  return PathFigures{nauticalMiles * kKilometresPerNauticalMile, nauticalMiles * kMilesPerNauticalMile,
                     bearing};
}

double ShortPathNauticalMiles(double centralAngle) {
  return centralAngle * kDegreesPerRadian * kNauticalMilesPerDegree;
}

char* Append(char* out, const char* text) {
  const std::size_t length = std::strlen(text);
  std::memcpy(out, text, length);
  return out + length;
}

}  // namespace

PathFigures ShortPathFigures(ArcSeconds myLon, ArcSeconds myLat, ArcSeconds targetLon, ArcSeconds targetLat) {
  if (!std::isfinite(myLon) || !std::isfinite(myLat) || !std::isfinite(targetLon) ||
      !std::isfinite(targetLat))
    return PathFigures{kNoBearing, kNoBearing, kNoBearing};

  const double phi1 = myLat * kRadiansPerArcSecond;
  const double phi2 = targetLat * kRadiansPerArcSecond;
  const double deltaLambda = ReducedLongitudeDifference(myLon - targetLon) * kRadiansPerArcSecond;
  const double sinPhi1 = std::sin(phi1);
  const double cosPhi1 = std::cos(phi1);
  const double sinPhi2 = std::sin(phi2);
  const double cosPhi2 = std::cos(phi2);

  const double d = ArcCosine(cosPhi1 * cosPhi2 * std::cos(deltaLambda) + sinPhi1 * sinPhi2);
  const PathFigures undirected = FromNauticalMiles(ShortPathNauticalMiles(d), kNoBearing);
  if (!(undirected.kilometres > kShortestDirectedKilometres)) return undirected;
  const double sinD = std::sin(d);
  if (d > kRightAngle && sinD < kAntipodeSinTolerance) return undirected;
  if (std::fabs(cosPhi1) < kPoleCosTolerance)
    return FromNauticalMiles(ShortPathNauticalMiles(d), phi1 > 0 ? 180 : 0);

  double bearing = ArcCosine((sinPhi2 - std::cos(d) * sinPhi1) / (sinD * cosPhi1)) * kDegreesPerRadian;
  if (deltaLambda > 0) bearing = 360 - bearing;
  return FromNauticalMiles(ShortPathNauticalMiles(d), bearing);
}

PathFigures LongPathFigures(ArcSeconds myLon, ArcSeconds myLat, ArcSeconds targetLon, ArcSeconds targetLat) {
  const PathFigures shortPath = ShortPathFigures(myLon, myLat, targetLon, targetLat);
  const double nauticalMiles = kCircleNauticalMiles - shortPath.kilometres / kKilometresPerNauticalMile;
  double bearing = shortPath.bearing + 180;
  if (bearing >= 360) bearing -= 360;
  return FromNauticalMiles(nauticalMiles, bearing);
}

PathTexts LongPathTexts(ArcSeconds myLon, ArcSeconds myLat, ArcSeconds targetLon, ArcSeconds targetLat) {
  const PathFigures figures = LongPathFigures(myLon, myLat, targetLon, targetLat);
  if (!std::isfinite(figures.kilometres)) return {};
  // Half the circle or more: always above 100 km, so whole numbers.
  char text[2 * kFixedTextCapacity + 16];
  char* end = WriteFixed(text, figures.kilometres, 0, "");
  end = Append(end, " km (");
  end = WriteFixed(end, figures.miles, 0, "");
  end = Append(end, " miles)");
  PathTexts texts;
  texts.distance = PathText(text, end);
  if (!std::isnan(figures.bearing)) {
    end = Append(WriteFixed(text, figures.bearing, 0, ""), " Deg");
    texts.direction = PathText(text, end);
  }
  return texts;
}
