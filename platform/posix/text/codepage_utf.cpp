/*
 * Converts between UTF-8 and UTF-16 and compares text regardless of case. Neither conversion stops
 * at ill-formed input: each puts U+FFFD in its place, clears the valid flag and goes on, leaving
 * the caller to decide whether that is an error. Decoding relies on Classify to judge a sequence
 * from its first byte, and encoding joins surrogate pairs before writing bytes. Comparison folds
 * one UTF-16 unit at a time, and the UTF-8 variant decodes first unless both sides are ASCII. No
 * state is kept between calls.
 */
#include "text/codepage_utf.h"

#include <cstdint>

namespace tarnik::codepage {
namespace {

constexpr char16_t kReplacement = 0xFFFD;

// The valid range of the second byte after a lead byte: the first byte alone
// decides it (this excludes overlong forms, surrogates and code points above
// U+10FFFF).
struct Lead {
  // Counts the lead byte itself, so an ASCII byte has length 1.
  int length;  // 0: not a lead byte
  unsigned char secondLow, secondHigh;
};

Lead Classify(unsigned char b) {
  if (b < 0x80) return {1, 0, 0};
  if (b >= 0xC2 && b <= 0xDF) return {2, 0x80, 0xBF};
  // Narrowed second bytes: E0 9F BF would be U+07FF, which fits two bytes; ED A0 80 would be the
  // surrogate U+D800; F4 90 80 80 would be U+110000.
  if (b == 0xE0) return {3, 0xA0, 0xBF};
  if (b == 0xED) return {3, 0x80, 0x9F};
  if (b >= 0xE1 && b <= 0xEF) return {3, 0x80, 0xBF};
  if (b == 0xF0) return {4, 0x90, 0xBF};
  if (b >= 0xF1 && b <= 0xF3) return {4, 0x80, 0xBF};
  if (b == 0xF4) return {4, 0x80, 0x8F};
  // Continuation bytes 80 to BF, the overlong leads C0 and C1, and F5 to FF end up here.
  return {0, 0, 0};
}

void AppendUtf16(std::u16string& out, char32_t cp) {
  if (cp < 0x10000) {
    out.push_back(static_cast<char16_t>(cp));
  } else {
    // U+1F600 leaves 0xF600: its top bits 0x3D give D83D and its low ten bits 0x200 give DE00.
    cp -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
  }
}

// Expects a code point that is not a surrogate; EncodeUtf8 filters those out. U+20AC takes the
// three-byte branch and becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

}  // namespace

Utf16Result DecodeUtf8(std::string_view utf8) {
  Utf16Result result;
  // Enough for any input: a sequence of up to three bytes yields one unit, four bytes yield two,
  // and a replaced part has at least one byte.
  result.text.reserve(utf8.size());
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(utf8[i]); };
  std::size_t i = 0;
  while (i < utf8.size()) {
    const unsigned char b = byte(i);
    const Lead lead = Classify(b);
    if (lead.length == 1) {
      result.text.push_back(b);
      ++i;
      continue;
    }
    if (lead.length == 0) {
      result.text.push_back(kReplacement);
      result.valid = false;
      ++i;
      continue;
    }
    // Keeps the payload bits of the lead byte: the mask is 0x1F for length 2, 0x0F for 3 and 0x07
    // for 4.
    char32_t cp = b & (0xFF >> (lead.length + 1));
    std::size_t used = 1;
    bool complete = true;
    for (int k = 1; k < lead.length; ++k) {
      if (i + used >= utf8.size()) {
        complete = false;
        break;
      }
      const unsigned char next = byte(i + used);
      const unsigned char low = k == 1 ? lead.secondLow : 0x80;
      const unsigned char high = k == 1 ? lead.secondHigh : 0xBF;
      // The offending byte is not added to used, so the outer loop examines it again as a possible
      // start: E2 82 41 gives one U+FFFD followed by 'A'.
      if (next < low || next > high) {
        complete = false;
        break;
      }
      cp = (cp << 6) | (next & 0x3F);
      ++used;
    }
    if (complete) {
      AppendUtf16(result.text, cp);
    } else {
      result.text.push_back(kReplacement);
      result.valid = false;
    }
    i += used;
  }
  return result;
}

Utf8Result EncodeUtf8(std::u16string_view utf16) {
  Utf8Result result;
  // Three bytes per unit is the worst case; a surrogate pair needs only four for its two units.
  result.text.reserve(utf16.size() * 3);
  for (std::size_t i = 0; i < utf16.size(); ++i) {
    const char16_t c = utf16[i];
    if (IsHighSurrogate(c) && i + 1 < utf16.size() && IsLowSurrogate(utf16[i + 1])) {
      // Reverses AppendUtf16: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
      const char32_t cp = 0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
      AppendUtf8(result.text, cp);
      // Skips the low half, which would otherwise be treated as a lone surrogate.
      ++i;
    } else if (IsHighSurrogate(c) || IsLowSurrogate(c)) {
      AppendUtf8(result.text, kReplacement);
      result.valid = false;
    } else {
      AppendUtf8(result.text, c);
    }
  }
  return result;
}

// Drops the valid flag, so callers cannot tell replaced input from a real U+FFFD.
std::u16string ToUtf16(std::string_view utf8) { return DecodeUtf8(utf8).text; }

// Folds to upper case, one unit to one unit, so lengths never change; EqualsIgnoreCase depends on
// that for its early size test.
char16_t FoldCase(char16_t c) {
  if (c >= u'a' && c <= u'z') return static_cast<char16_t>(c - 0x20);
  if (c < 0x80) return c;
  // 0xF7 is the division sign; shifting it would make it equal to the multiplication sign 0xD7.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<char16_t>(c - 0x20);
  // Final sigma 0x3C2 has no capital 0x20 below it, so it stays as it is and differs from the
  // other sigma.
  if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return static_cast<char16_t>(c - 0x20);
  if (c >= 0x430 && c <= 0x44F) return static_cast<char16_t>(c - 0x20);
  // This Cyrillic row lies 0x50 above its capitals: 0x451 folds to 0x401.
  if (c >= 0x450 && c <= 0x45F) return static_cast<char16_t>(c - 0x50);
  return c;
}

bool EqualsIgnoreCase(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (FoldCase(a[i]) != FoldCase(b[i])) return false;
  }
  return true;
}

bool EqualsIgnoreCaseUtf8(std::string_view a, std::string_view b) {
  // Pure ASCII needs no decoding, and profile names nearly always are.
  const auto ascii = [](std::string_view s) {
    for (const char ch : s) {
      if (static_cast<unsigned char>(ch) >= 0x80) return false;
    }
    return true;
  };
  if (ascii(a) && ascii(b)) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (FoldCase(static_cast<unsigned char>(a[i])) != FoldCase(static_cast<unsigned char>(b[i])))
        return false;
    }
    return true;
  }
  // Ill-formed parts compare as U+FFFD, so two different invalid bytes count as equal.
  return EqualsIgnoreCase(ToUtf16(a), ToUtf16(b));
}

}  // namespace tarnik::codepage
