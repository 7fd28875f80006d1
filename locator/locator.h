#pragma once

#include "locator/arc_seconds.h"

#include <cmath>
#include <string>
#include <string_view>

// The six-character Maidenhead locator of the position given in degrees,
// minutes and seconds, and that position in arc-seconds. Empty text when a
// number is outside 0..179 (longitude degrees), 0..89 (latitude degrees) or
// 0..59 (minutes, seconds); `position` is written only when the text is not empty.
inline std::string MakeLocator(int lonDeg, int lonMin, int lonSec, bool east, int latDeg, int latMin,
                               int latSec, bool north, Position& position);

// One coordinate as typed, each number possibly with a fraction (52.5 degrees
// are 52 degrees 30 minutes).
struct DmsNumbers {
  double degrees;
  double minutes;
  double seconds;
};

// The same for numbers with fractions: each must lie in 0 <= degrees < 180
// (longitude) or < 90 (latitude), minutes and seconds < 60, and the sum below
// 180 or 90 degrees. The position keeps the fractions; whole numbers give
// what the overload above gives.
inline std::string MakeLocator(const DmsNumbers& lon, bool east, const DmsNumbers& lat, bool north,
                               Position& position);

// The text without the white space (space, \t, \n, \v, \f, \r) at both ends.
std::string_view TrimLocatorText(std::string_view text);

// Whether the trimmed text is a locator: AA..RR, 00..99, AA..XX. Lower case is
// refused; callers that accept it upper-case the text first.
bool IsValidLocator(std::string_view text);

// The centre of the locator's subsquare. `locator` must be six characters that
// passed IsValidLocator.
inline Position LocatorCentre(std::string_view locator);

// Defined here, small as they are, so that loops over many positions inline them.
namespace tarnik::locator_detail {

constexpr bool InRange(int value, int lowest, int highest) { return value >= lowest && value <= highest; }

// Counted from 180 W and 90 S, so both are non-negative and div/mod are
// plain. Field and square come from one division by the square's size (a
// field is ten squares), the subsquare from what is left.
inline std::string LocatorText(unsigned x, unsigned y) {
  const unsigned xSquares = x / 7200;
  const unsigned ySquares = y / 3600;
  const char text[6] = {
      static_cast<char>('A' + xSquares / 10),
      static_cast<char>('A' + ySquares / 10),
      static_cast<char>('0' + xSquares % 10),
      static_cast<char>('0' + ySquares % 10),
      static_cast<char>('A' + (x - xSquares * 7200) / 300),
      static_cast<char>('A' + (y - ySquares * 3600) / 150),
  };
  return std::string(text, sizeof text);
}

// NaN fails both comparisons, so it is out of range too.
inline bool Below(double value, double limit) { return value >= 0 && value < limit; }

}  // namespace tarnik::locator_detail

inline std::string MakeLocator(int lonDeg, int lonMin, int lonSec, bool east, int latDeg, int latMin,
                               int latSec, bool north, Position& position) {
  using tarnik::locator_detail::InRange;
  if (!InRange(lonDeg, 0, 179) || !InRange(lonMin, 0, 59) || !InRange(lonSec, 0, 59) ||
      !InRange(latDeg, 0, 89) || !InRange(latMin, 0, 59) || !InRange(latSec, 0, 59))
    return {};

  int lon = lonSec + 60 * lonMin + 3600 * lonDeg;
  int lat = latSec + 60 * latMin + 3600 * latDeg;
  if (!east) lon = -lon;
  if (!north) lat = -lat;
  position = Position{static_cast<ArcSeconds>(lon), static_cast<ArcSeconds>(lat)};
  return tarnik::locator_detail::LocatorText(static_cast<unsigned>(lon + 648000),
                                             static_cast<unsigned>(lat + 324000));
}

inline std::string MakeLocator(const DmsNumbers& lon, bool east, const DmsNumbers& lat, bool north,
                               Position& position) {
  using tarnik::locator_detail::Below;
  if (!Below(lon.degrees, 180) || !Below(lon.minutes, 60) || !Below(lon.seconds, 60) ||
      !Below(lat.degrees, 90) || !Below(lat.minutes, 60) || !Below(lat.seconds, 60))
    return {};
  double x = lon.seconds + 60 * lon.minutes + 3600 * lon.degrees;
  double y = lat.seconds + 60 * lat.minutes + 3600 * lat.degrees;
  if (!(x < 648000 && y < 324000)) return {};
  if (!east) x = -x;
  if (!north) y = -y;
  // Every edge of a square or subsquare is a whole number of seconds, so the
  // whole seconds below the position name its subsquare. The sum can round up
  // to the far edge for a position a hair below it.
  const double fromWest = std::fmin(std::floor(x + 648000), 1295999);
  const double fromSouth = std::fmin(std::floor(y + 324000), 647999);
  // -0 as 0: 0 0 0 West is the same place as East.
  position = Position{x + 0.0, y + 0.0};
  return tarnik::locator_detail::LocatorText(static_cast<unsigned>(fromWest),
                                             static_cast<unsigned>(fromSouth));
}

inline Position LocatorCentre(std::string_view locator) {
  const auto step = [&](std::size_t i, char base) { return locator[i] - base; };
  // South-west corner plus half a subsquare; never exactly 0 on either axis.
  const int lon = 72000 * step(0, 'A') + 7200 * step(2, '0') + 300 * step(4, 'A') - 647850;
  const int lat = 36000 * step(1, 'A') + 3600 * step(3, '0') + 150 * step(5, 'A') - 323925;
  return Position{static_cast<ArcSeconds>(lon), static_cast<ArcSeconds>(lat)};
}
