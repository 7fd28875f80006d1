/*
 * Checks the long way round the globe against the short one. Known paths fix the texts of
 * LongPathTexts; a seeded random run then compares ShortPathFigures with the texts of ComputePath,
 * and LongPathFigures with the short figures, whose distances must add up to the full circle.
 */
#include "locator/locator.h"
#include "locator/long_path.h"
#include "locator/path.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>

namespace {

// The result is dereferenced unchecked, so this needs a locator that ParseLocator accepts.
Position At(const char* locator) { return *ParseLocator(locator); }

// Formats one number with a printf pattern, so the expected text rounds just as printf does.
std::string Rounded(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

TEST(LongPath, KnownPaths) {
  struct Case {
    Position from;
    Position to;
    const char* distance;
    const char* direction;
  };
  // One degree along the equator is 60 x 1.852 = 111.12 km, which leaves 40003.2 - 111.12 =
  // 39892.08 km the other way, heading 270 instead of 90.
  const Case cases[] = {
      {At("JO50AA"), At("KO85UR"), "38058 km (23648 miles)", "240 Deg"},
      {At("KO85UR"), At("JO50AA"), "38058 km (23648 miles)", "83 Deg"},
      {Position{0, 0}, Position{3600, 0}, "39892 km (24788 miles)", "270 Deg"},
      // The same place: the whole circle, any way round.
      {At("JO50AA"), At("JO50AA"), "40003 km (24857 miles)", ""},
      // Antipodes: half the circle, any way round.
      {Position{0, 0}, Position{648000, 0}, "20002 km (12428 miles)", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.distance);
    const PathTexts texts = LongPathTexts(c.from.lon, c.from.lat, c.to.lon, c.to.lat);
    EXPECT_EQ(texts.distance, c.distance);
    EXPECT_EQ(texts.direction, c.direction);
  }
  EXPECT_EQ(LongPathTexts(NAN, 0, 0, 0).distance, "");
}

// The figures are the numbers behind ComputePath's texts, and the two ways
// round add up to the circle and leave in opposite directions.
TEST(LongPath, FiguresMatchTheDialogsTextsAndCompleteTheCircle) {
  std::mt19937 random(2026);
  std::uniform_real_distribution<double> lon(-648000, 648000);
  std::uniform_real_distribution<double> lat(-324000, 324000);
  for (int i = 0; i < 20000; ++i) {
    const Position a{lon(random), lat(random)};
    const Position b{lon(random), lat(random)};
    const PathTexts texts = ComputePath(a.lon, a.lat, b.lon, b.lat);
    const PathFigures shortPath = ShortPathFigures(a.lon, a.lat, b.lon, b.lat);
    const PathFigures longPath = LongPathFigures(a.lon, a.lat, b.lon, b.lat);
    // Only above 100 km is the text written without decimals, as the pattern here assumes.
    if (shortPath.kilometres > 100) {
      ASSERT_EQ(texts.distance,
                Rounded("%.0f km", shortPath.kilometres) + Rounded(" (%.0f miles)", shortPath.miles));
    }
    // A bearing that is NaN is the figures' way of saying that no direction exists; the text is
    // empty in the same cases.
    ASSERT_EQ(texts.direction.empty(), std::isnan(shortPath.bearing));
    if (!texts.direction.empty()) {
      ASSERT_EQ(texts.direction, Rounded("%.0f Deg", shortPath.bearing));
    }
    // The circle is 360 degrees of 60 minutes, each 1.852 km: 40003.2 km.
    ASSERT_NEAR(shortPath.kilometres + longPath.kilometres, 40003.2, 1e-6);
    ASSERT_NEAR(shortPath.miles + longPath.miles, 40003.2 / 1.609344, 1e-6);
    // Adding 360 keeps the argument of fmod from going negative: 60 and 240 give 540, hence 180,
    // and 240 and 60 give 180 directly.
    ASSERT_NEAR(std::fmod(longPath.bearing - shortPath.bearing + 360, 360), 180, 1e-9);
  }
}

}  // namespace
