#include "locator/extended_locator.h"

#include <cmath>
#include <cstdint>

namespace {

// Cells are counted in sixteenths of an arc-second from 180 W and 90 S: the
// smallest cell (1.25" x 0.625") and its centre are whole numbers then, so
// both directions are exact integer arithmetic.
constexpr double kUnitsPerArcSecond = 16;
constexpr std::int64_t kLongitudeUnits = 1296000 * 16;  // 360 degrees
constexpr std::int64_t kLatitudeUnits = 648000 * 16;    // 180 degrees

struct Pair {
  char first;
  int count;              // symbols in the pair
  std::int64_t lonUnits;  // cell width after this pair
  std::int64_t latUnits;  // cell height after this pair
};

constexpr Pair kPairs[] = {
    {'A', 18, 1152000, 576000},  // 20 x 10 degrees
    {'0', 10, 115200, 57600},    // 2 x 1 degrees
    {'A', 24, 4800, 2400},       // 5' x 2.5'
    {'0', 10, 480, 240},         // 30" x 15"
    {'A', 24, 20, 10},           // 1.25" x 0.625"
};

constexpr int PairCount(int characters) { return characters / 2; }

char UpperCase(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

bool IsLocatorLength(int characters) {
  return characters >= kShortestLocator && characters <= kLongestLocator && characters % 2 == 0;
}

std::string MakeExtendedLocator(Position position, int characters) {
  if (!IsLocatorLength(characters) || !(std::fabs(position.lon) <= 648000) ||
      !(std::fabs(position.lat) <= 324000))
    return {};

  std::int64_t x = static_cast<std::int64_t>(std::floor((position.lon + 648000) * kUnitsPerArcSecond));
  std::int64_t y = static_cast<std::int64_t>(std::floor((position.lat + 324000) * kUnitsPerArcSecond));
  x %= kLongitudeUnits;                             // +180 is -180
  if (y >= kLatitudeUnits) y = kLatitudeUnits - 1;  // the pole closes the top row

  std::string text;
  for (int i = 0; i < PairCount(characters); ++i) {
    const Pair& pair = kPairs[i];
    text += static_cast<char>(pair.first + x / pair.lonUnits);
    text += static_cast<char>(pair.first + y / pair.latUnits);
    x %= pair.lonUnits;
    y %= pair.latUnits;
  }
  return text;
}

std::optional<Position> ExtendedLocatorCentre(std::string_view locator) {
  const int characters = static_cast<int>(locator.size());
  if (!IsLocatorLength(characters)) return std::nullopt;

  std::int64_t x = 0;
  std::int64_t y = 0;
  for (int i = 0; i < PairCount(characters); ++i) {
    const Pair& pair = kPairs[i];
    const int lonStep = UpperCase(locator[2 * i]) - pair.first;
    const int latStep = UpperCase(locator[2 * i + 1]) - pair.first;
    if (lonStep < 0 || lonStep >= pair.count || latStep < 0 || latStep >= pair.count) return std::nullopt;
    x += lonStep * pair.lonUnits;
    y += latStep * pair.latUnits;
  }
  const Pair& last = kPairs[PairCount(characters) - 1];
  x += last.lonUnits / 2;
  y += last.latUnits / 2;
  return Position{x / kUnitsPerArcSecond - 648000, y / kUnitsPerArcSecond - 324000};
}

Position LocatorCellSize(int characters) {
  if (!IsLocatorLength(characters)) return Position{0, 0};
  const Pair& last = kPairs[PairCount(characters) - 1];
  return Position{last.lonUnits / kUnitsPerArcSecond, last.latUnits / kUnitsPerArcSecond};
}
