#pragma once

#include <string_view>

namespace tarnik {

// The white space atoi skips before a number; a no-break space is not one.
constexpr bool IsBlankBeforeNumber(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

constexpr bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }

// The decimal digits `text` begins with, maybe none.
std::string_view LeadingDigits(std::string_view text);

// The whole number a text begins with, found as atoi finds it: white space
// skipped, one optional sign, then the digits. Its callers decide what the
// digits are worth and what may follow, so nothing here can overflow.
struct LeadingNumber {
  bool negative = false;
  std::string_view digits;  // empty when no number begins the text
  std::string_view rest;    // the text behind the digits
};
LeadingNumber FindLeadingNumber(std::string_view text);

}  // namespace tarnik
