/*
 * Converts positions to locator text and back for lengths known only at run time, and checks the
 * dialog's six-character form. Both conversions validate first, then go through WithPairs to the
 * header's templates. Scale is 1 there, since half the smallest cell is 10 by 5 units.
 */
#include "locator/locator.h"

#include <cmath>
#include <type_traits>

using namespace tarnik::locator_detail;

namespace {

constexpr bool IsLocatorSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Calls act with the number of pairs (1 to 5) as a compile-time constant.
template <typename Act>
auto WithPairs(std::size_t pairs, Act act) {
  switch (pairs) {
    case 1:
      return act(std::integral_constant<int, 1>{});
    case 2:
      return act(std::integral_constant<int, 2>{});
    case 3:
      return act(std::integral_constant<int, 3>{});
    case 4:
      return act(std::integral_constant<int, 4>{});
    default:
      return act(std::integral_constant<int, 5>{});
  }
}

char UpperCase(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

bool IsLocatorLength(int characters) {
  return characters >= kShortestLocator && characters <= kLongestLocator && characters % 2 == 0;
}

std::string MakeLocator(Position position, int characters) {
  // The negated <= also refuses NaN, which must not reach the integer casts below.
  if (!IsLocatorLength(characters) || !(std::fabs(position.lon) <= -kWestEdge) ||
      !(std::fabs(position.lat) <= -kSouthEdge))
    return {};

  std::uint32_t x = static_cast<std::uint32_t>(std::floor((position.lon - kWestEdge) * kUnitsPerArcSecond));
  std::uint32_t y = static_cast<std::uint32_t>(std::floor((position.lat - kSouthEdge) * kUnitsPerArcSecond));
  // At +180 x is 20736000, one full turn, and wraps to 0; unwrapped, the first letter would be S,
  // past R.
  x %= kLongitudeUnits;                             // +180 is -180
  if (y >= kLatitudeUnits) y = kLatitudeUnits - 1;  // the pole closes the top row

  char text[kLongestLocator];
  WithPairs(static_cast<std::size_t>(characters / 2),
            [&](auto pairs) { WriteLocator<pairs(), 1>(x, y, text); });
  return std::string(text, static_cast<std::size_t>(characters));
}

std::optional<Position> ParseLocator(std::string_view text) {
  // Also bounds the copy into upper, which holds ten characters.
  if (!IsLocatorLength(static_cast<int>(text.size()))) return std::nullopt;
  char upper[kLongestLocator];
  for (std::size_t i = 0; i < text.size(); ++i) upper[i] = UpperCase(text[i]);
  const std::string_view locator(upper, text.size());
  if (!HasLocatorSymbols(locator)) return std::nullopt;
  // For "JO", x is 9 * 1152000 + 576000 = 10944000 units, 684000 seconds from the west edge: 10
  // degrees east.
  return WithPairs(locator.size() / 2, [&](auto pairs) { return CellCentre<pairs(), 1>(locator); });
}

std::string_view TrimLocatorText(std::string_view text) {
  while (!text.empty() && IsLocatorSpace(text.back())) text.remove_suffix(1);
  while (!text.empty() && IsLocatorSpace(text.front())) text.remove_prefix(1);
  return text;
}

bool IsValidLocator(std::string_view text) {
  const std::string_view t = TrimLocatorText(text);
  // Size comes first: over ten characters, HasLocatorSymbols would index past the five entries of
  // kPairs.
  return t.size() == kDialogLocator && HasLocatorSymbols(t);
}
