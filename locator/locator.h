#pragma once

#include "locator/arc_seconds.h"
#include "locator/sphere.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// Maidenhead locators of 2 to 10 characters: fields AA..RR, squares 00..99,
// subsquares AA..XX, then 00..99 (30" x 15") and AA..XX (1.25" x 0.625").
// The dialog's locators are the six-character ones.
inline constexpr int kShortestLocator = 2;
inline constexpr int kLongestLocator = 10;
inline constexpr int kDialogLocator = 6;

// 2, 4, 6, 8 or 10.
bool IsLocatorLength(int characters);

// The locator of `characters` characters (upper case) of the cell holding the
// position. Longitude -180..+180 degrees (+180 is the meridian of -180),
// latitude -90..+90 (+90 falls in the northernmost row). Empty text for a
// position out of range, a value that is not a number, or a bad length.
std::string MakeLocator(Position position, int characters);

// The centre of the locator's cell; letters in either case, no surrounding
// white space. Nothing when the text is not a locator of 2 to 10 characters.
std::optional<Position> ParseLocator(std::string_view text);

// The dialog's six-character locator of the position given in degrees,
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

// Whether the trimmed text is a six-character locator. Lower case is
// refused; callers that accept it upper-case the text first.
bool IsValidLocator(std::string_view text);

// The centre of the locator's subsquare. `locator` must be six characters that
// passed IsValidLocator.
inline Position LocatorCentre(std::string_view locator);

// Defined here, small as they are, so that loops over many positions inline
// them with the dialog's length as a constant.
namespace tarnik::locator_detail {

constexpr bool InRange(int value, int lowest, int highest) { return value >= lowest && value <= highest; }

// Cells are counted in sixteenths of an arc-second from 180 W and 90 S: the
// smallest cell and its centre are whole numbers then, so both directions
// are exact integer arithmetic, and the globe fits 32 bits.
inline constexpr std::uint32_t kUnitsPerArcSecond = 16;
inline constexpr std::uint32_t kLongitudeUnits = static_cast<std::uint32_t>(kFullCircle) * kUnitsPerArcSecond;
inline constexpr std::uint32_t kLatitudeUnits = static_cast<std::uint32_t>(kHalfCircle) * kUnitsPerArcSecond;
inline constexpr int kWestEdge = -static_cast<int>(kHalfCircle);
inline constexpr int kSouthEdge = -static_cast<int>(kQuarterCircle);

struct Pair {
  char first;
  int count;               // symbols in the pair
  std::uint32_t lonUnits;  // cell width after this pair
  std::uint32_t latUnits;  // cell height after this pair
};

inline constexpr Pair kPairs[] = {
    {'A', 18, 1152000, 576000},  // 20 x 10 degrees
    {'0', 10, 115200, 57600},    // 2 x 1 degrees
    {'A', 24, 4800, 2400},       // 5' x 2.5'
    {'0', 10, 480, 240},         // 30" x 15"
    {'A', 24, 20, 10},           // 1.25" x 0.625"
};

// Writes the 2 * Pairs characters of the cell holding the point x, y from
// the south-west corner of the globe, counted in Scale units (Scale divides
// the cells of every pair written). Unrolled at compile time, so that each
// length is straight-line code with constant divisors.
template <std::uint32_t Scale, int... I>
inline void WritePairs(std::uint32_t x, std::uint32_t y, char* text, std::integer_sequence<int, I...>) {
  const auto write = [&](const Pair& pair, int i) {
    const std::uint32_t lonStep = x / (pair.lonUnits / Scale);
    const std::uint32_t latStep = y / (pair.latUnits / Scale);
    text[2 * i] = static_cast<char>(pair.first + lonStep);
    text[2 * i + 1] = static_cast<char>(pair.first + latStep);
    x -= lonStep * (pair.lonUnits / Scale);
    y -= latStep * (pair.latUnits / Scale);
  };
  (write(kPairs[I], I), ...);
}

template <int Pairs, std::uint32_t Scale>
inline void WriteLocator(std::uint32_t x, std::uint32_t y, char* text) {
  WritePairs<Scale>(x, y, text, std::make_integer_sequence<int, Pairs>{});
}

// Whether each character is one of its pair's symbols (upper case only).
inline bool HasLocatorSymbols(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const Pair& pair = kPairs[i / 2];
    if (!InRange(text[i], pair.first, pair.first + pair.count - 1)) return false;
  }
  return true;
}

// The centre of the cell of the first 2 * Pairs characters, which hold the
// pairs' symbols; counted in Scale units (Scale divides half the last cell).
template <std::uint32_t Scale, int... I>
inline Position CentreOfPairs(std::string_view text, std::integer_sequence<int, I...>) {
  constexpr int kLast = sizeof...(I) - 1;
  const int x = static_cast<int>(kPairs[kLast].lonUnits / 2 / Scale) +
                (... + ((text[2 * I] - kPairs[I].first) * static_cast<int>(kPairs[I].lonUnits / Scale)));
  const int y = static_cast<int>(kPairs[kLast].latUnits / 2 / Scale) +
                (... + ((text[2 * I + 1] - kPairs[I].first) * static_cast<int>(kPairs[I].latUnits / Scale)));
  constexpr ArcSeconds kPerArcSecond = static_cast<ArcSeconds>(kUnitsPerArcSecond / Scale);
  return Position{x / kPerArcSecond + kWestEdge, y / kPerArcSecond + kSouthEdge};
}

template <int Pairs, std::uint32_t Scale>
inline Position CellCentre(std::string_view text) {
  return CentreOfPairs<Scale>(text, std::make_integer_sequence<int, Pairs>{});
}

// NaN fails both comparisons, so it is out of range too.
inline bool Below(double value, double limit) { return value >= 0 && value < limit; }

}  // namespace tarnik::locator_detail

inline std::string MakeLocator(int lonDeg, int lonMin, int lonSec, bool east, int latDeg, int latMin,
                               int latSec, bool north, Position& position) {
  using namespace tarnik::locator_detail;
  if (!InRange(lonDeg, 0, 179) || !InRange(lonMin, 0, 59) || !InRange(lonSec, 0, 59) ||
      !InRange(latDeg, 0, 89) || !InRange(latMin, 0, 59) || !InRange(latSec, 0, 59))
    return {};

  int lon = lonSec + 60 * lonMin + 3600 * lonDeg;
  int lat = latSec + 60 * latMin + 3600 * latDeg;
  if (!east) lon = -lon;
  if (!north) lat = -lat;
  position = Position{static_cast<ArcSeconds>(lon), static_cast<ArcSeconds>(lat)};
  char text[kDialogLocator];
  WriteLocator<kDialogLocator / 2, kUnitsPerArcSecond>(static_cast<std::uint32_t>(lon - kWestEdge),
                                                       static_cast<std::uint32_t>(lat - kSouthEdge), text);
  return std::string(text, sizeof text);
}

inline std::string MakeLocator(const DmsNumbers& lon, bool east, const DmsNumbers& lat, bool north,
                               Position& position) {
  using namespace tarnik::locator_detail;
  if (!Below(lon.degrees, 180) || !Below(lon.minutes, 60) || !Below(lon.seconds, 60) ||
      !Below(lat.degrees, 90) || !Below(lat.minutes, 60) || !Below(lat.seconds, 60))
    return {};
  double x = lon.seconds + 60 * lon.minutes + 3600 * lon.degrees;
  double y = lat.seconds + 60 * lat.minutes + 3600 * lat.degrees;
  if (!(x < kHalfCircle && y < kQuarterCircle)) return {};
  if (!east) x = -x;
  if (!north) y = -y;
  // Every edge of a square or subsquare is a whole number of seconds, so the
  // whole seconds below the position name its subsquare. The sum can round up
  // to the far edge for a position a hair below it.
  const double fromWest = std::fmin(std::floor(x + kHalfCircle), kFullCircle - 1);
  const double fromSouth = std::fmin(std::floor(y + kQuarterCircle), kHalfCircle - 1);
  // -0 as 0: 0 0 0 West is the same place as East.
  position = Position{x + 0.0, y + 0.0};
  char text[kDialogLocator];
  WriteLocator<kDialogLocator / 2, kUnitsPerArcSecond>(static_cast<std::uint32_t>(fromWest),
                                                       static_cast<std::uint32_t>(fromSouth), text);
  return std::string(text, sizeof text);
}

inline Position LocatorCentre(std::string_view locator) {
  using namespace tarnik::locator_detail;
  return CellCentre<kDialogLocator / 2, kUnitsPerArcSecond>(locator);
}
