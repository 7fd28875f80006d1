/*
 * Trims and checks locator text with fixed character sets and ranges, so the C locale has no
 * influence.
 */
#include "locator/locator.h"

namespace {

constexpr bool IsLocatorSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace

std::string_view TrimLocatorText(std::string_view text) {
  while (!text.empty() && IsLocatorSpace(text.back())) text.remove_suffix(1);
  while (!text.empty() && IsLocatorSpace(text.front())) text.remove_prefix(1);
  // Still a view of the caller's characters, so it must not outlive them.
  return text;
}

bool IsValidLocator(std::string_view text) {
  using tarnik::locator_detail::InRange;
  const std::string_view t = TrimLocatorText(text);
  return t.size() == 6 && InRange(t[0], 'A', 'R') && InRange(t[1], 'A', 'R') && InRange(t[2], '0', '9') &&
         InRange(t[3], '0', '9') && InRange(t[4], 'A', 'X') && InRange(t[5], 'A', 'X');
}
