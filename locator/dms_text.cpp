#include "locator/dms_text.h"

#include "locator/leading_number.h"

#include <charconv>
#include <limits>
#include <string>

double ReadDmsNumber(std::string_view text) {
  const tarnik::LeadingNumber whole = tarnik::FindLeadingNumber(text);
  // Rebuilt with a full stop and read by from_chars, which rounds correctly
  // and, unlike strtod, ignores LC_NUMERIC (the dialog runs under the user's).
  std::string number(whole.digits);
  const std::string_view rest = whole.rest;
  if (rest.size() > 1 && (rest[0] == '.' || rest[0] == ',') && tarnik::IsDecimalDigit(rest[1])) {
    if (number.empty()) number = "0";
    number += '.';
    number += tarnik::LeadingDigits(rest.substr(1));
  }
  if (number.empty()) return 0;

  double value = 0;
  const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
  // Too large for a double: beyond every field's range all the same.
  if (result.ec == std::errc::result_out_of_range) value = std::numeric_limits<double>::infinity();
  return whole.negative ? -value : value;
}

bool IsBlankDmsText(std::string_view text) {
  for (const char c : text)
    if (!tarnik::IsBlankBeforeNumber(c)) return false;
  return true;
}
