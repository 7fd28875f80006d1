// The numeric fields' readers on their edges: what a damaged or odd field reads as.
#include "gps/nmea_fields.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

using tarnik::nmea::ReadDecimal;
using tarnik::nmea::ReadInteger;

// Out-of-range counts saturate instead of wrapping, so a garbled field never
// turns into a small plausible number.
TEST(NmeaFields, ReadIntegerTakesTheLeadingWholeNumber) {
  const struct {
    const char* text;
    int value;
  } cases[] = {
      {"", 0},
      {"07", 7},
      {"12abc", 12},
      {"1.9", 1},
      {"abc", 0},
      {"+7", 7},
      {"-5", -5},
      {"- 5", 0},
      {"--5", 0},
      {" \t\n\v\f\r42", 42},
      {"\xC2\xA0"
       "5",
       0},
      {"2147483647", INT_MAX},
      {"2147483648", INT_MAX},
      {"-2147483648", INT_MIN},
      {"-2147483649", INT_MIN},
      {"99999999999999999999999999", INT_MAX},
      {"-99999999999999999999999999", INT_MIN},
      {"000000000000000000000000012", 12},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadInteger(c.text), c.value) << c.text;
  const std::string text = "123456";
  EXPECT_EQ(ReadInteger(std::string_view(text).substr(0, 2)), 12);
}

TEST(NmeaFields, ReadDecimalTakesTheLeadingNumber) {
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"", 0},      {"12.5", 12.5}, {" -0.25", -0.25}, {"+.5", 0.5}, {".5x", 0.5},
      {"1e2", 100}, {"7.", 7},      {".", 0},          {"-.", 0},    {"--1", 0},
      {"inf", 0},   {"nan", 0},     {"1,5", 1},        {"1e999", 0}, {"- 1", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadDecimal(c.text), c.value) << c.text;
}

}  // namespace
