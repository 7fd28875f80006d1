/*
 * Splits text into sign, digits and remainder; both views point into the caller's characters and
 * must not outlive them.
 */
#include "locator/leading_number.h"

#include <cstddef>

namespace tarnik {

std::string_view LeadingDigits(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsDecimalDigit(text[i])) ++i;
  return text.substr(0, i);
}

LeadingNumber FindLeadingNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsBlankBeforeNumber(text[i])) ++i;
  LeadingNumber number;
  // A lone sign is consumed too: "-x" leaves empty digits and rest "x".
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) number.negative = text[i++] == '-';
  number.digits = LeadingDigits(text.substr(i));
  number.rest = text.substr(i + number.digits.size());
  return number;
}

}  // namespace tarnik
