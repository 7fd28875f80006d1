// Locators of 4 to 10 characters held against Hamlib's, both ways.
#include "locator/locator.h"

#include <hamlib/rig.h>
#include <hamlib/rotator.h>

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

// Hamlib traces every call on standard error unless told otherwise.
const bool kHamlibQuiet = (rig_set_debug(RIG_DEBUG_NONE), true);

std::string HamlibLocator(double latDegrees, double lonDegrees, int characters) {
  char text[16] = {};
  if (longlat2locator(lonDegrees, latDegrees, text, characters / 2) != RIG_OK) return "(refused)";
  return text;
}

void ExpectSameLocators(double latDegrees, double lonDegrees) {
  for (int characters = 4; characters <= 10; characters += 2) {
    SCOPED_TRACE(testing::Message() << latDegrees << ", " << lonDegrees << " in " << characters);
    const std::string ours = MakeLocator(Position{lonDegrees * 3600, latDegrees * 3600}, characters);
    ASSERT_EQ(ours, HamlibLocator(latDegrees, lonDegrees, characters));

    double lon = 0;
    double lat = 0;
    ASSERT_EQ(locator2longlat(&lon, &lat, ours.c_str()), RIG_OK);
    const auto centre = ParseLocator(ours);
    ASSERT_TRUE(centre);
    // Hamlib works in degrees; a hundredth of the smallest cell is far below any cell.
    EXPECT_NEAR(centre->lon / 3600, lon, 1e-8);
    EXPECT_NEAR(centre->lat / 3600, lat, 1e-8);
  }
}

// Hamlib moves every edge by about 1e-6 degree (2e-6 in longitude) to the
// south-west; within that margin of an edge the two answers may differ.
constexpr double kHamlibMargin = 1e-5;  // degrees

bool NearEdge(double degrees, double cellDegrees) {
  const double offset = std::fmod(degrees + 180, cellDegrees);
  return offset < kHamlibMargin || cellDegrees - offset < kHamlibMargin;
}

TEST(HamlibOracle, SeededRandomPositions) {
  const Position smallest{1.25, 0.625};  // arc-seconds, the cell of ten characters
  std::mt19937_64 random(20261223);
  std::uniform_real_distribution<double> lon(-180, 180);
  std::uniform_real_distribution<double> lat(-90, 90);
  int compared = 0;
  while (compared < 50000) {
    const double a = lat(random);
    const double b = lon(random);
    if (NearEdge(a, smallest.lat / 3600) || NearEdge(b, smallest.lon / 3600)) continue;
    ExpectSameLocators(a, b);
    ++compared;
  }
}

TEST(HamlibOracle, CellEdges) {
  // Whole degrees are exact in both programs; the last cells of each pair
  // are reached just inside the far edges, beyond Hamlib's margin. (At +90
  // Hamlib wraps round to the southernmost row; ours stays in the top one.)
  const double tiny = 2 * kHamlibMargin;
  const std::vector<double> lats = {0, -tiny, tiny, -90, 1, 9, 10, 80, 90 - tiny, -90 + tiny, 45.5, -45.5};
  const std::vector<double> lons = {0,  -tiny, tiny,       -180,        180, 2, 18,
                                    20, 160,   180 - tiny, -180 + tiny, 179, -1};
  for (const double lat : lats)
    for (const double lon : lons) ExpectSameLocators(lat, lon);
}

TEST(HamlibOracle, LastCellOfEachPairBothWays) {
  for (const char* locator : {"RR", "RR99", "RR99XX", "RR99XX99", "RR99XX99XX", "AA00AA00AA", "JJ00XX99XX",
                              "II99AA00AA", "jo50Xx09xA"}) {
    SCOPED_TRACE(locator);
    double lon = 0;
    double lat = 0;
    ASSERT_EQ(locator2longlat(&lon, &lat, locator), RIG_OK);
    const auto centre = ParseLocator(locator);
    ASSERT_TRUE(centre);
    EXPECT_NEAR(centre->lon / 3600, lon, 1e-8);
    EXPECT_NEAR(centre->lat / 3600, lat, 1e-8);
    const int characters = static_cast<int>(std::string(locator).size());
    if (characters >= 4) ExpectSameLocators(lat, lon);
  }
}

}  // namespace
