// WideCharToMultiByte and MultiByteToWideChar with the Windows conventions,
// natively and under Wine.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The same UTF-16 code units as the platform's WCHAR.
std::vector<WCHAR> Wide(const std::u16string& text) {
  // Converts unit by unit, so a surrogate pair stays two elements.
  std::vector<WCHAR> wide(text.begin(), text.end());
  // The explicit terminator lets data() go with length -1, and makes comparisons cover the closing
  // zero too.
  wide.push_back(0);
  return wide;
}

// Seven letters of two bytes each, so 14 bytes and, with the terminator, the 15 expected below.
const std::string kRussianUtf8 = "\xD0\xA0\xD1\x83\xD1\x81\xD1\x81\xD0\xBA\xD0\xB8\xD0\xB9";  // "Русский"

TEST(CodePage, RussianToUtf8AndBack) {
  const auto wide = Wide(u"Русский");
  // -1 counts the terminator, a zero size asks for the size.
  ASSERT_EQ(WideCharToMultiByte(CP_UTF8, 0, wide.data(), -1, nullptr, 0, nullptr, nullptr), 15);
  // Exactly the size just returned, so a conversion that needed one spare byte would fail here.
  char multi[15];
  ASSERT_EQ(WideCharToMultiByte(CP_UTF8, 0, wide.data(), -1, multi, sizeof multi, nullptr, nullptr), 15);
  EXPECT_EQ(std::string(multi), kRussianUtf8);
  // An explicit length converts no terminator.
  EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, wide.data(), 7, multi, sizeof multi, nullptr, nullptr), 14);

  // Seven letters are seven UTF-16 units, and the terminator makes eight.
  ASSERT_EQ(MultiByteToWideChar(CP_UTF8, 0, kRussianUtf8.c_str(), -1, nullptr, 0), 8);
  WCHAR back[8];
  ASSERT_EQ(MultiByteToWideChar(CP_UTF8, 0, kRussianUtf8.c_str(), -1, back, 8), 8);
  EXPECT_EQ(std::vector<WCHAR>(back, back + 8), wide);
}

TEST(CodePage, TooSmallABufferFails) {
  const auto wide = Wide(u"Русский");
  // One byte short: the 14 bytes of the letters would fit, their terminator does not.
  char multi[14];
  // Clears the error first, so that a value left by an earlier call cannot satisfy the check.
  SetLastError(0);
  EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, wide.data(), -1, multi, sizeof multi, nullptr, nullptr), 0);
  EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
  WCHAR back[7];
  SetLastError(0);
  EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, kRussianUtf8.c_str(), -1, back, 7), 0);
  EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
  // A source length of zero is an invalid argument, not an empty text; only -1 asks for the length
  // to be measured.
  SetLastError(0);
  EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, kRussianUtf8.c_str(), 0, back, 7), 0);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
}

TEST(CodePage, SurrogatePairsAndIllFormedInput) {
  const std::string smiley = "\xF0\x9F\x98\x80";  // U+1F600
  // 0x1F600 - 0x10000 is 0xF600: its upper ten bits, 0x3D, go into 0xD83D and its lower ten,
  // 0x200, into 0xDE00.
  const std::vector<WCHAR> pair{0xD83D, 0xDE00};
  char multi[8] = {};
  ASSERT_EQ(WideCharToMultiByte(CP_UTF8, 0, pair.data(), 2, multi, sizeof multi, nullptr, nullptr), 4);
  EXPECT_EQ(std::string(multi, 4), smiley);
  WCHAR wide[4] = {};
  ASSERT_EQ(MultiByteToWideChar(CP_UTF8, 0, smiley.data(), 4, wide, 4), 2);
  EXPECT_EQ(std::vector<WCHAR>(wide, wide + 2), pair);

  // A lone surrogate becomes U+FFFD; so does a broken sequence, unless the
  // caller asks for an error.
  const std::vector<WCHAR> lone{u'a', 0xD800, u'b'};
  // One byte each for the two letters and three for U+FFFD give 5.
  ASSERT_EQ(WideCharToMultiByte(CP_UTF8, 0, lone.data(), 3, multi, sizeof multi, nullptr, nullptr), 5);
  // The literal is split because a hex escape has no fixed length: "\xBDb" would be read as one
  // escape.
  EXPECT_EQ(std::string(multi, 5),
            "a\xEF\xBF\xBD"
            "b");
  // 0xC3 opens a two-byte sequence, but "(" is no continuation byte. Only 0xC3 is replaced and "("
  // survives, hence three units.
  const std::string broken = "a\xC3(";
  ASSERT_EQ(MultiByteToWideChar(CP_UTF8, 0, broken.data(), 3, wide, 4), 3);
  EXPECT_EQ(std::vector<WCHAR>(wide, wide + 3), (std::vector<WCHAR>{u'a', 0xFFFD, u'('}));
  SetLastError(0);
  EXPECT_EQ(MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, broken.data(), 3, wide, 4), 0);
  EXPECT_EQ(GetLastError(), ERROR_NO_UNICODE_TRANSLATION);
}

TEST(CodePage, AnsiCodePageKeepsAscii) {
  const auto wide = Wide(u"Com1");
  char multi[8] = {};
  ASSERT_EQ(WideCharToMultiByte(CP_ACP, 0, wide.data(), -1, multi, sizeof multi, nullptr, nullptr), 5);
  EXPECT_EQ(std::string(multi), "Com1");
}

#ifndef _WIN32
// The ANSI code page of this platform is UTF-8.
TEST(CodePageLinux, AnsiCodePageIsUtf8) {
  EXPECT_EQ(GetACP(), 65001u);
  const auto wide = Wide(u"Русский");
  char multi[15];
  // Starts as TRUE, so the FALSE expected below shows that the call wrote it.
  BOOL usedDefault = TRUE;
  ASSERT_EQ(WideCharToMultiByte(CP_ACP, 0, wide.data(), -1, multi, sizeof multi, "?", &usedDefault), 15);
  EXPECT_EQ(std::string(multi), kRussianUtf8);
  EXPECT_FALSE(usedDefault);
  WCHAR back[8];
  ASSERT_EQ(MultiByteToWideChar(CP_ACP, 0, multi, -1, back, 8), 8);
  EXPECT_EQ(std::vector<WCHAR>(back, back + 8), wide);
}
#endif

}  // namespace
