#include "locator/locator.h"

#include <cmath>

using namespace tarnik::locator_detail;

namespace {

constexpr bool IsLocatorSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

char UpperCase(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

bool IsLocatorLength(int characters) {
  return characters >= kShortestLocator && characters <= kLongestLocator && characters % 2 == 0;
}

std::string MakeLocator(Position position, int characters) {
  if (!IsLocatorLength(characters) || !(std::fabs(position.lon) <= -kWestEdge) ||
      !(std::fabs(position.lat) <= -kSouthEdge))
    return {};

  std::uint32_t x = static_cast<std::uint32_t>(std::floor((position.lon - kWestEdge) * kUnitsPerArcSecond));
  std::uint32_t y = static_cast<std::uint32_t>(std::floor((position.lat - kSouthEdge) * kUnitsPerArcSecond));
  x %= kLongitudeUnits;                             // +180 is -180
  if (y >= kLatitudeUnits) y = kLatitudeUnits - 1;  // the pole closes the top row

  char text[kLongestLocator];
  switch (characters) {
    case 2:
      WriteLocator<1, 1>(x, y, text);
      break;
    case 4:
      WriteLocator<2, 1>(x, y, text);
      break;
    case 6:
      WriteLocator<3, 1>(x, y, text);
      break;
    case 8:
      WriteLocator<4, 1>(x, y, text);
      break;
    default:
      WriteLocator<5, 1>(x, y, text);
      break;
  }
  return std::string(text, static_cast<std::size_t>(characters));
}

std::optional<Position> ParseLocator(std::string_view text) {
  if (!IsLocatorLength(static_cast<int>(text.size()))) return std::nullopt;
  char upper[kLongestLocator];
  for (std::size_t i = 0; i < text.size(); ++i) upper[i] = UpperCase(text[i]);
  const std::string_view locator(upper, text.size());
  if (!HasLocatorSymbols(locator)) return std::nullopt;
  switch (locator.size()) {
    case 2:
      return CellCentre<1, 1>(locator);
    case 4:
      return CellCentre<2, 1>(locator);
    case 6:
      return CellCentre<3, 1>(locator);
    case 8:
      return CellCentre<4, 1>(locator);
    default:
      return CellCentre<5, 1>(locator);
  }
}

std::string_view TrimLocatorText(std::string_view text) {
  while (!text.empty() && IsLocatorSpace(text.back())) text.remove_suffix(1);
  while (!text.empty() && IsLocatorSpace(text.front())) text.remove_prefix(1);
  return text;
}

bool IsValidLocator(std::string_view text) {
  const std::string_view t = TrimLocatorText(text);
  return t.size() == kDialogLocator && HasLocatorSymbols(t);
}
