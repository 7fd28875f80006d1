// UTF-8 and UTF-16 conversion and case-insensitive comparison, shared by the
// code-page functions, the resource lookup and the profile files.
#pragma once

#include <string>
#include <string_view>

namespace tarnik::codepage {

struct Utf16Result {
  std::u16string text;
  bool valid = true;  // false when some input became U+FFFD
};

struct Utf8Result {
  std::string text;
  bool valid = true;  // false when a lone surrogate became U+FFFD
};

// Ill-formed input is replaced by U+FFFD, one for each maximal ill-formed part.
Utf16Result DecodeUtf8(std::string_view utf8);
Utf8Result EncodeUtf8(std::u16string_view utf16);

std::u16string ToUtf16(std::string_view utf8);

// Simple case folding for the scripts Windows users name things in: ASCII,
// Latin-1, Greek and Cyrillic.
char16_t FoldCase(char16_t c);
bool EqualsIgnoreCase(std::u16string_view a, std::u16string_view b);
bool EqualsIgnoreCaseUtf8(std::string_view a, std::string_view b);

}  // namespace tarnik::codepage
