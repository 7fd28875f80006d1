#include "locator/dms_text.h"

#include <charconv>
#include <cstddef>
#include <limits>
#include <string>

namespace {

constexpr bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

double ReadDmsNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

  // Rebuilt with a full stop and read by from_chars, which rounds correctly
  // and, unlike strtod, ignores LC_NUMERIC (the dialog runs under the user's).
  std::string number;
  for (; i < text.size() && IsDigit(text[i]); ++i) number += text[i];
  if (i + 1 < text.size() && (text[i] == '.' || text[i] == ',') && IsDigit(text[i + 1])) {
    if (number.empty()) number = "0";
    number += '.';
    for (++i; i < text.size() && IsDigit(text[i]); ++i) number += text[i];
  }
  if (number.empty()) return 0;

  double value = 0;
  const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
  // Too large for a double: beyond every field's range all the same.
  if (result.ec == std::errc::result_out_of_range) value = std::numeric_limits<double>::infinity();
  return negative ? -value : value;
}

bool IsBlankDmsText(std::string_view text) {
  for (const char c : text)
    if (!IsBlank(c)) return false;
  return true;
}
