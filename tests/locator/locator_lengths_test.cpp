/*
 * Checks the MakeLocator overload that takes a length, and ParseLocator, for the even lengths from
 * 2 to 10 characters. Fixed tables come first: known positions, input that must be refused, and
 * centres. Two seeded random runs then tie the functions to each other: one compares six-character
 * results with the overload fed by degrees, minutes and seconds and with LocatorCentre, the other
 * sends centres back through MakeLocator.
 */
#include "locator/locator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

namespace {

// Latitude comes first here, as it is usually spoken, while Position holds longitude first. Both
// are scaled to arc-seconds, so Degrees(50, 10) is {36000, 180000}.
Position Degrees(double lat, double lon) { return Position{lon * 3600, lat * 3600}; }

// Width and height of a cell of 2, 4, ... 10 characters, arc-seconds.
constexpr Position kCellSizes[] = {{72000, 36000}, {7200, 3600}, {300, 150}, {30, 15}, {1.25, 0.625}};

TEST(LocatorOfAnyLength, KnownPositions) {
  struct Case {
    Position position;
    int characters;
    const char* locator;
  };
  // Position {-450, 185320} traced to ten characters: longitude counts from -648000, so 647550
  // holds 8 x 72000 (I), 9 x 7200 (9), 22 x 300 (W), 5 x 30 (5) and 0 x 1.25 (A). Latitude counts
  // from -324000, so 509320 gives 14 (O), 1, 11 (L), 4 and 16 (Q). Interleaved, longitude first:
  // IO91WL54AQ.
  const Case cases[] = {
      {Degrees(50.4375, -121.5), 6, "CO90GK"},
      {Position{109650, 181575}, 10, "KO50FK55AA"},  // 30 27 30 E, 50 26 15 N
      {Degrees(0, 0), 10, "JJ00AA00AA"},
      {Degrees(-0.0000001, -0.0000001), 10, "II99XX99XX"},
      {Degrees(-90, -180), 8, "AA00AA00"},
      // +180 is the meridian of -180; the north pole closes the top row.
      {Degrees(90, 180), 10, "AR09AX09AX"},
      {Degrees(89.9999999, 179.9999999), 10, "RR99XX99XX"},
      {Position{-450, 185320}, 4, "IO91"},
      {Position{-450, 185320}, 8, "IO91WL54"},
      {Position{-450, 185320}, 10, "IO91WL54AQ"},
      {Degrees(50, 10), 2, "JO"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locator);
    EXPECT_EQ(MakeLocator(c.position, c.characters), c.locator);
  }
}

TEST(LocatorOfAnyLength, RefusesWhatIsNoLocator) {
  // NaN fails every ordered comparison, so a range check that only looks for values outside the
  // limits would let it through.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(MakeLocator(Degrees(0, 0), 5), "");
  EXPECT_EQ(MakeLocator(Degrees(0, 0), 12), "");
  EXPECT_EQ(MakeLocator(Degrees(0, 0), 0), "");
  EXPECT_EQ(MakeLocator(Degrees(90.0001, 0), 6), "");
  EXPECT_EQ(MakeLocator(Degrees(0, -180.0001), 6), "");
  EXPECT_EQ(MakeLocator(Position{nan, 0}, 6), "");

  // Refused are odd lengths, more than ten characters, a first-pair letter beyond R, a later
  // letter beyond X, and letters where digits belong. Blanks at the ends are refused too: unlike
  // IsValidLocator, ParseLocator does not trim.
  for (const char* text : {"", "J", "JO5", "SO50", "JS", "JOA0", "JO50YA", "JO50AAA0", "JO50AA0A",
                           "JO50AA00YA", "JO50AA00AA00", " JO50", "JO50 ", "JO-0"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(ParseLocator(text));
  }
}

TEST(LocatorOfAnyLength, CentresOfEachLengthAndAnyCase) {
  struct Case {
    const char* locator;
    Position centre;  // arc-seconds
  };
  const Case cases[] = {
      {"JO", {10 * 3600, 55 * 3600}},
      {"jo50", {11 * 3600, 50.5 * 3600}},
      {"JO50AA", {36150, 180075}},
      {"Jo50aA00", {36015, 180007.5}},
      {"JO50AA00AA", {36000.625, 180000.3125}},
      {"RR99XX99XX", {648000 - 0.625, 324000 - 0.3125}},
      {"AA00AA00AA", {-648000 + 0.625, -324000 + 0.3125}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locator);
    const auto centre = ParseLocator(c.locator);
    ASSERT_TRUE(centre);
    // Exact equality is meant: half of the smallest cell, 0.625 by 0.3125, is a binary fraction,
    // so these centres have no rounding error.
    EXPECT_EQ(centre->lon, c.centre.lon);
    EXPECT_EQ(centre->lat, c.centre.lat);
  }
}

// Six characters are the dialog's own locators: the same text and centre.
TEST(LocatorOfAnyLength, SixCharactersAgreeWithTheDialogsLocator) {
  std::mt19937 random(14);
  // One second short of 180 degrees, because the overload with separate fields refuses 180 itself.
  std::uniform_int_distribution<int> lonSeconds(-647999, 647999);
  std::uniform_int_distribution<int> latSeconds(-323999, 323999);
  for (int i = 0; i < 20000; ++i) {
    const int lon = lonSeconds(random);
    const int lat = latSeconds(random);
    Position position{};
    // The sign travels in the hemisphere flag, as the fields must not be negative: -450 becomes 0
    // degrees, 7 minutes, 30 seconds west. The call also fills position, which the next check
    // reads.
    const std::string dialog =
        MakeLocator(std::abs(lon) / 3600, std::abs(lon) / 60 % 60, std::abs(lon) % 60, lon >= 0,
                    std::abs(lat) / 3600, std::abs(lat) / 60 % 60, std::abs(lat) % 60, lat >= 0, position);
    ASSERT_EQ(MakeLocator(position, 6), dialog) << lon << ", " << lat;
    const Position centre = LocatorCentre(dialog);
    const auto parsed = ParseLocator(dialog);
    ASSERT_TRUE(parsed);
    ASSERT_EQ(parsed->lon, centre.lon);
    ASSERT_EQ(parsed->lat, centre.lat);
  }
}

// A centre lies in its own cell, and a locator is the prefix of its longer ones.
TEST(LocatorOfAnyLength, CentresComeBackAndLongerLocatorsExtendShorterOnes) {
  std::mt19937 random(1410);
  std::uniform_real_distribution<double> lon(-648000, 648000);
  std::uniform_real_distribution<double> lat(-324000, 324000);
  for (int i = 0; i < 20000; ++i) {
    const Position position{lon(random), lat(random)};
    const std::string longest = MakeLocator(position, kLongestLocator);
    for (int characters = kShortestLocator; characters <= kLongestLocator; characters += 2) {
      const std::string locator = MakeLocator(position, characters);
      ASSERT_EQ(locator, longest.substr(0, characters));
      const auto centre = ParseLocator(locator);
      ASSERT_TRUE(centre);
      ASSERT_EQ(MakeLocator(*centre, characters), locator);
      // Two characters map to index 0 and ten to index 4. A centre can be no further from a point
      // of its cell than half the cell's size.
      const Position size = kCellSizes[characters / 2 - 1];
      ASSERT_LE(std::fabs(centre->lon - position.lon), size.lon / 2);
      ASSERT_LE(std::fabs(centre->lat - position.lat), size.lat / 2);
    }
  }
}

}  // namespace
