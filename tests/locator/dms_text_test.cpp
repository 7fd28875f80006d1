/*
 * Checks how typed coordinate text becomes a number, and how blank text is told apart from text
 * that reads as zero. Tables of inputs run through ReadDmsNumber, first against atoi, then where
 * atoi's int result no longer serves: large values and fractions. Values are compared exactly,
 * without a tolerance.
 */
#include "locator/dms_text.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

TEST(ReadDmsNumber, ReadsAsAtoiWhereTheNumberFits) {
  const struct {
    const char* text;
    int value;
  } cases[] = {
      {"12", 12},
      {"12abc", 12},
      {"abc", 0},
      {"", 0},
      {"-5", -5},
      {"+7", 7},
      {" \t\n\v\f\r42", 42},
      {"- 5", 0},
      {"--5", 0},
      {"1 2", 1},
      {"0059", 59},
      {"000000000000000000012", 12},
      {"2147483647", INT_MAX},
      {"-2147483648", INT_MIN},
      {"\xC2\xA0"
       "5",
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ReadDmsNumber(c.text), c.value);
    // Holds the table itself to atoi, so every row must fit an int; beyond that range atoi's
    // result is undefined.
    EXPECT_EQ(ReadDmsNumber(c.text), std::atoi(c.text));
  }
}

// Where atoi would wrap (a 64-bit long cut to int), the value stays the
// large number it is, beyond every field's range.
TEST(ReadDmsNumber, NumbersBeyondTheIntRangeStayLarge) {
  // 4294967308 is 2^32 + 12: cut to 32 bits it would read as a plausible 12.
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"2147483648", 2147483648.0},   {"4294967308", 4294967308.0},    {"99999999999", 99999999999.0},
      {"-4294967296", -4294967296.0}, {"4294967296abc", 4294967296.0}, {"99999999999999999999999999", 1e26},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ReadDmsNumber(c.text), c.value);
  }
  EXPECT_EQ(ReadDmsNumber(std::string(400, '9')), HUGE_VAL);
}

// A fraction after a full stop or a comma, as people write it.
TEST(ReadDmsNumber, TakesADecimalFraction) {
  // Only the first separator counts, so "1,2.3" stops at the second one and gives 1.2. Digits may
  // be missing on either side of it.
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"52.5", 52.5}, {"52,5", 52.5}, {"52.25", 52.25},  {"30.5'", 30.5},    {" 15.5", 15.5},
      {"-5.5", -5.5}, {".5", 0.5},    {",25", 0.25},     {"7.", 7},          {"7,x", 7},
      {"1.2.3", 1.2}, {"1,2.3", 1.2}, {"12.5abc", 12.5}, {"0.1", 0.1},       {"+0,75", 0.75},
      {".", 0},       {"-.", 0},      {"1 .5", 1},       {"59.999", 59.999},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ReadDmsNumber(c.text), c.value);
  }
}

// ReadDmsNumber gives 0 for both "" and "0"; this check separates them. The UTF-8 no-break space
// counts as text here, just as it stops the number reader above.
TEST(IsBlankDmsText, OnlyWhiteSpaceIsBlank) {
  for (const char* text : {"", " ", " \t\n\v\f\r"}) EXPECT_TRUE(IsBlankDmsText(text)) << text;
  for (const char* text : {"0", " x", "-", "\xC2\xA0"}) EXPECT_FALSE(IsBlankDmsText(text)) << text;
}

TEST(ReadDmsNumber, StopsAtTheEndOfTheView) {
  const std::string text = "123456";
  // The digits go on past the view with no terminator at its end, so a reader that ignored the
  // length would return 123456.
  EXPECT_EQ(ReadDmsNumber(std::string_view(text).substr(0, 2)), 12);
}

}  // namespace
