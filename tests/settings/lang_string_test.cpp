/*
 * Checks the lookup of string resources by id and language, then the conversion of a loaded string
 * to the ANSI code page. Lookup results are compared as UTF-16 code units, so those tests do not
 * depend on the machine's code page. The conversion test does, and picks its expected bytes to
 * match.
 */
#include "settings/lang_string.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr WORD kEnglish = 1033;
constexpr WORD kRussian = 1049;

std::u16string Units(const WCHAR* text) {
  std::u16string units;
  for (const WCHAR* at = text; *at; ++at) units += static_cast<char16_t>(*at);
  return units;
}

}  // namespace

TEST(LangStringTest, LoadsTheEntryInExactlyTheRequestedLanguage) {
  struct Case {
    UINT id;
    WORD language;
    std::u16string text;
  };
  const Case cases[] = {
      {102, kRussian, u"Русский"},
      {101, kRussian, u"О программе Tarnik..."},
      {101, kEnglish, u"&About Tarnik..."},
      {102, kEnglish, u"Russian"},
  };
  for (const Case& c : cases) {
    const std::unique_ptr<WCHAR[]> text = LoadLangString(c.id, c.language);
    // Stops here on null, since Units reads the pointer without a check.
    ASSERT_NE(text, nullptr) << c.id << " " << c.language;
    EXPECT_EQ(Units(text.get()), c.text) << c.id << " " << c.language;
    EXPECT_EQ(text[c.text.size()], 0);
  }
}

TEST(LangStringTest, EmptyOrMissingEntriesGiveNull) {
  struct Case {
    UINT id;
    WORD language;
  };
  // A string table block holds 16 ids, and its number is id / 16 + 1. Ids 96 to 111 give 7;
  // 0xFFFF0 gives 0xFFFF + 1 = 0x10000, which is 0 in 16 bits.
  const Case cases[] = {
      {100, kEnglish},     {96, kEnglish}, {103, kRussian}, {111, kRussian},  // empty entries of block 7
      {5000, kEnglish},                                                       // no such block
      {101, 1031},                                                            // no German resources
      {0xFFFF0, kEnglish},                                                    // block number wraps to 0
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LoadLangString(c.id, c.language), nullptr) << c.id << " " << c.language;
  }
}

TEST(LangStringTest, ConvertsToTheAnsiCodePage) {
  EXPECT_EQ(LangStringToAnsi(LoadLangString(101, kEnglish)), "&About Tarnik...");
  EXPECT_EQ(LangStringToAnsi(nullptr), "");
  const UINT codePage = ::GetACP();
  const char* russian = codePage == CP_UTF8 ? "\xD0\xA0\xD1\x83\xD1\x81\xD1\x81\xD0\xBA\xD0\xB8\xD0\xB9"
                        : codePage == 1251  ? "\xD0\xF3\xF1\xF1\xEA\xE8\xE9"
                                            : nullptr;
  // The ASCII and null checks above have already run by this point.
  if (!russian) GTEST_SKIP() << "code page " << codePage << " has no Cyrillic";
  EXPECT_EQ(LangStringToAnsi(LoadLangString(102, kRussian)), russian);
}
