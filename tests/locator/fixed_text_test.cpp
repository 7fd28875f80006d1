/*
 * Checks WriteFixed, which writes a double with a set number of decimals and a decimal point
 * chosen by the caller. A table pins rounding, signs and large values, and a bulk comparison uses
 * snprintf as the reference.
 */
#include "locator/fixed_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>

namespace {

// Builds the string from the extent WriteFixed reports, so the test relies on no terminating zero.
std::string Fixed(double value, int decimals, const char* point = ".") {
  char text[kFixedTextCapacity];
  return std::string(text, WriteFixed(text, value, decimals, point));
}

// The reference follows LC_NUMERIC, so it matches Fixed's default point only while that locale
// uses a dot.
std::string Printf(double value, int decimals) {
  char text[kFixedTextCapacity];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

// 0.125 is an exact tie and goes to the even 0.12, while 2.675 is stored slightly below its
// decimal form and gives 2.67. 99.95 carries into a new digit, and 1e20 exceeds a 64-bit integer.
TEST(WriteFixed, RoundsTheExactBinaryValueTiesToEven) {
  const struct {
    double value;
    int decimals;
    const char* text;
  } cases[] = {
      {0, 0, "0"},
      {0, 3, "0.000"},
      {-0.0, 0, "-0"},
      {-0.4, 0, "-0"},
      {0.5, 0, "0"},
      {1.5, 0, "2"},
      {2.5, 0, "2"},
      {359.5, 0, "360"},
      {0.125, 2, "0.12"},
      {0.375, 2, "0.38"},
      {2.675, 2, "2.67"},
      {0.0005, 3, "0.001"},
      {0.0625, 3, "0.062"},
      {9.9995, 3, "9.999"},
      {99.95, 1, "100.0"},
      {1e-300, 3, "0.000"},
      {5e-324, 0, "0"},
      {12442.4, 0, "12442"},
      {20001.6, 0, "20002"},
      {-3.14159, 2, "-3.14"},
      {123456789012.3456, 3, "123456789012.346"},
      {1e15, 0, "1000000000000000"},
      {1e20, 1, "100000000000000000000.0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << " with " << c.decimals);
    EXPECT_EQ(Fixed(c.value, c.decimals), c.text);
  }
}

TEST(WriteFixed, UsesTheGivenDecimalPoint) {
  EXPECT_EQ(Fixed(15.06, 1, ","), "15,1");
  // The separator may be several bytes long. The expected literal is split because the digits 309
  // would otherwise be read as part of the hex escape.
  EXPECT_EQ(Fixed(0.30875, 3, "\xD9\xAB"),
            "0\xD9\xAB"
            "309");
  EXPECT_EQ(Fixed(1946.4, 0, ","), "1946");
}

TEST(WriteFixed, AgreesWithPrintf) {
  std::mt19937_64 random(20260101);
  std::uniform_real_distribution<double> distance(0, 25000);
  std::uniform_real_distribution<double> small(0, 2);
  for (int i = 0; i < 200000; ++i) {
    const double value = i % 2 ? distance(random) : small(random);
    // Odd i tests up to 25000 with 1 or 3 decimals, even i up to 2 with 0 or 2.
    const int decimals = i % 4;
    ASSERT_EQ(Fixed(value, decimals), Printf(value, decimals)) << value;
  }
  // Multiples of 1/1024 hold every exact tie of up to three decimals.
  for (int i = 0; i < 400000; ++i) {
    // Dividing by a power of two is exact, so ties stay ties: 0.0625 is 62.5 thousandths.
    const double value = i / 1024.0;
    for (int decimals = 0; decimals <= 3; ++decimals)
      ASSERT_EQ(Fixed(value, decimals), Printf(value, decimals)) << value;
  }
}

}  // namespace
