#include "locator/path.h"

#include "locator/fixed_text.h"
#include "locator/sphere.h"

#include <algorithm>
#include <cmath>
#include <clocale>
#include <cstring>
#include <limits>

namespace {

// The program's pi is 3.1415926535; both factors are written out so that the
// results do not depend on a library's pi.
constexpr double kRadiansPerArcSecond = 4.84813681095679e-6;
constexpr double kDegreesPerRadian = 57.29577951471995;
constexpr double kShortestDirectedKilometres = 0.005;

constexpr double kRightAngle = 1.5707963;  // radians

// Below these the quotient for the direction is 0/0 up to rounding. arccos
// near -1 leaves sin d of exact antipodes at a few 1e-8, hence the wider margin.
constexpr double kAntipodeSinTolerance = 1e-6;
constexpr double kPoleCosTolerance = 1e-9;

double ArcCosine(double x) { return std::acos(std::clamp(x, -1.0, 1.0)); }

// Into (-180, +180] degrees, so that the flip below follows the shorter way
// even across the 180th meridian.
double ReducedLongitudeDifference(ArcSeconds difference) {
  if (!(std::fabs(difference) < kFullCircle))  // fmod would return any smaller value as it is
    difference = std::fmod(difference, kFullCircle);
  if (difference > kHalfCircle)
    difference -= kFullCircle;
  else if (difference <= -kHalfCircle)
    difference += kFullCircle;
  return difference;
}

char* Append(char* out, const char* text) {
  const std::size_t length = std::strlen(text);
  std::memcpy(out, text, length);
  return out + length;
}

// Distances on the globe stay below 20,040 km, so the two numbers take at
// most five characters each besides the decimal point.
constexpr double kLongestDistance = 1e5;
constexpr std::size_t kLongestDecimalPoint = 16;

// "%.Nf km (%.Nf miles)" with N chosen by the kilometres alone.
void WriteDistance(PathText& out, double kilometres, double miles) {
  const int decimals = kilometres > 100 ? 0 : kilometres > 10 ? 1 : kilometres > 1 ? 2 : 3;
  const char* point = decimals > 0 ? std::localeconv()->decimal_point : "";
  const auto write = [&](char* text) {
    char* end = WriteFixed(text, kilometres, decimals, point);
    end = Append(end, " km (");
    end = WriteFixed(end, miles, decimals, point);
    return Append(end, " miles)");
  };
  if (kilometres < kLongestDistance && std::strlen(point) <= kLongestDecimalPoint) {
    out.WriteInPlace(write);
    return;
  }
  char text[2 * kFixedTextCapacity + 16];
  out = PathText(text, write(text));
}

// "%.0f Deg", for a direction in [0, 360].
void WriteDirection(PathText& out, double degrees) {
  out.WriteInPlace([degrees](char* text) { return Append(WriteFixed(text, degrees, 0, ""), " Deg"); });
}

}  // namespace

PathFigures ShortPathFigures(ArcSeconds myLon, ArcSeconds myLat, ArcSeconds targetLon, ArcSeconds targetLat) {
  constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
  if (!std::isfinite(myLon) || !std::isfinite(myLat) || !std::isfinite(targetLon) ||
      !std::isfinite(targetLat))
    return {kNone, kNone, kNone};  // a corrupt fix has no path

  const double phi1 = myLat * kRadiansPerArcSecond;
  const double phi2 = targetLat * kRadiansPerArcSecond;
  const double deltaLambda = ReducedLongitudeDifference(myLon - targetLon) * kRadiansPerArcSecond;

  const double sinPhi1 = std::sin(phi1);
  const double cosPhi1 = std::cos(phi1);
  const double sinPhi2 = std::sin(phi2);
  const double cosPhi2 = std::cos(phi2);

  // cos d and sin d follow from the clamped cosine itself: two libm calls
  // fewer than cos(acos c) and sin(acos c), with the same texts.
  const double cosD = std::clamp(cosPhi1 * cosPhi2 * std::cos(deltaLambda) + sinPhi1 * sinPhi2, -1.0, 1.0);
  const double d = std::acos(cosD);
  const double nauticalMiles = d * kDegreesPerRadian * kNauticalMilesPerDegree;
  const double kilometres = nauticalMiles * kKilometresPerNauticalMile;
  PathFigures figures{kilometres, kilometres / kKilometresPerStatuteMile, kNone};
  if (!(figures.kilometres > kShortestDirectedKilometres)) return figures;

  const double sinD = std::sqrt((1 - cosD) * (1 + cosD));
  if (d > kRightAngle && sinD < kAntipodeSinTolerance)
    return figures;  // antipodes: every direction leads there, so none is shown
  if (std::fabs(cosPhi1) < kPoleCosTolerance) {
    // At a pole only one direction exists: south from the north, north from the south.
    figures.bearing = phi1 > 0 ? 180 : 0;
    return figures;
  }

  double direction = ArcCosine((sinPhi2 - cosD * sinPhi1) / (sinD * cosPhi1)) * kDegreesPerRadian;
  if (deltaLambda > 0) direction = 360 - direction;
  figures.bearing = direction;
  return figures;
}

PathTexts ComputePath(ArcSeconds myLon, ArcSeconds myLat, ArcSeconds targetLon, ArcSeconds targetLat) {
  const PathFigures figures = ShortPathFigures(myLon, myLat, targetLon, targetLat);
  PathTexts texts;
  if (std::isnan(figures.kilometres)) return texts;
  WriteDistance(texts.distance, figures.kilometres, figures.miles);
  if (!std::isnan(figures.bearing)) WriteDirection(texts.direction, figures.bearing);
  return texts;
}
