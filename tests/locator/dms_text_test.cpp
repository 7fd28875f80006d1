/*
 * Holds ReadDmsNumber to atoi's reading wherever the number fits an int and to the nearest int
 * limit beyond that, and checks that it stays within its view.
 */
#include "locator/dms_text.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <string>

namespace {

TEST(ReadDmsNumber, ReadsAsAtoiWhereTheNumberFits) {
  // The last literal is split because "\xA05" would be read as a single hex escape.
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
    EXPECT_EQ(ReadDmsNumber(c.text), std::atoi(c.text));
  }
}

// Where atoi would wrap (a 64-bit long cut to int), the value stays beyond
// every field's range instead of landing back in it.
TEST(ReadDmsNumber, NumbersBeyondTheIntRangeSaturate) {
  // 4294967308 is 2^32 + 12, so cutting it to 32 bits would give a believable 12.
  const struct {
    const char* text;
    int value;
  } cases[] = {
      {"2147483648", INT_MAX},
      {"4294967296", INT_MAX},
      {"4294967308", INT_MAX},
      {"99999999999", INT_MAX},
      {"99999999999999999999999999", INT_MAX},
      {"-2147483649", INT_MIN},
      {"-4294967296", INT_MIN},
      {"4294967296abc", INT_MAX},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ReadDmsNumber(c.text), c.value);
  }
}

TEST(ReadDmsNumber, StopsAtTheEndOfTheView) {
  const std::string text = "123456";
  // More digits follow the view's end with no terminator between, so reading on would give 123456.
  EXPECT_EQ(ReadDmsNumber(std::string_view(text).substr(0, 2)), 12);
}

}  // namespace
