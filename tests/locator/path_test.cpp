/*
 * Checks the texts ComputePath gives for the shorter great-circle path between two positions in
 * arc-seconds. Most tests are tables run through ExpectPaths, which compares distance and
 * direction: ordinary pairs, the 180th meridian, the format bands, rounding limits, poles,
 * antipodes and values that are no numbers. A seeded random run recomputes the distance by a
 * separate formula. The last test changes the numeric locale of the whole process, so its fixture
 * has to put it back.
 */
#include "locator/locator.h"
#include "locator/path.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

namespace {

// Longitude and latitude are in arc-seconds. An empty direction means that none may be shown.
struct PathCase {
  Position my;
  Position target;
  const char* distance;
  const char* direction;
};

// Runs the half-open range of cases; the trace names the coordinates, because many cases share the
// same texts.
void ExpectPaths(const PathCase* begin, const PathCase* end) {
  for (const PathCase* c = begin; c != end; ++c) {
    SCOPED_TRACE(testing::Message() << '(' << c->my.lon << ", " << c->my.lat << ") -> (" << c->target.lon
                                    << ", " << c->target.lat << ')');
    const PathTexts texts = ComputePath(c->my.lon, c->my.lat, c->target.lon, c->target.lat);
    EXPECT_EQ(texts.distance, c->distance);
    EXPECT_EQ(texts.direction, c->direction);
  }
}

// Deduces the length of the table, so cases can be added without keeping a count.
template <std::size_t N>
void ExpectPaths(const PathCase (&cases)[N]) {
  ExpectPaths(cases, cases + N);
}

// A locator stands for the centre of its subsquare, so distances run from centre to centre.
Position At(const char* locator) { return LocatorCentre(locator); }

TEST(ComputePath, DistanceAndDirectionBetweenLocators) {
  // JO50AA and JO50BA lie 300 arc-seconds of longitude apart. At latitude 50 that shrinks by a
  // cosine of about 0.6425 to 192.75, and 192.75 / 60 x 1.852 is 5.95 km. The way back is not
  // simply the opposite bearing: 60 Deg out and 263 Deg home, as meridians converge.
  const PathCase cases[] = {
      {At("JO50AA"), At("KO85UR"), "1946 km (1209 miles)", "60 Deg"},
      {At("KO85UR"), At("JO50AA"), "1946 km (1209 miles)", "263 Deg"},
      {At("JO50AA"), At("JO50BA"), "5.95 km (3.70 miles)", "90 Deg"},
      {At("JO50AA"), At("JO50CC"), "15.1 km (9.4 miles)", "52 Deg"},
      {At("JO50AA"), At("JO50LL"), "82.7 km (51.4 miles)", "52 Deg"},
      {At("JO50AA"), At("JO40AA"), "143 km (89 miles)", "271 Deg"},
      {At("JO50AA"), At("JO60AA"), "143 km (89 miles)", "89 Deg"},
  };
  ExpectPaths(cases);
}

TEST(ComputePath, DirectionFollowsTheShorterWayAcrossThe180thMeridian) {
  // 612000 is 170 degrees east, so the two equator points are 20 degrees apart across the
  // meridian, not 340: 20 x 60 x 1.852 = 2222 km. The direction must turn with it, east from 170
  // east and west from 170 west.
  const PathCase cases[] = {
      {At("QF56OD"), At("FN20XR"), "15975 km (9926 miles)", "66 Deg"},
      {At("FN20XR"), At("QF56OD"), "15975 km (9926 miles)", "266 Deg"},
      {At("RR00AA"), At("AR00AA"), "383 km (238 miles)", "80 Deg"},
      {At("AR00AA"), At("RR00AA"), "383 km (238 miles)", "280 Deg"},
      {{612000, 0}, {-612000, 0}, "2222 km (1381 miles)", "90 Deg"},
      {{-612000, 0}, {612000, 0}, "2222 km (1381 miles)", "270 Deg"},
  };
  ExpectPaths(cases);
}

TEST(ComputePath, DistanceFormatFollowsTheKilometres) {
  // On the equator 1 km is 60 / 1.852 arc-seconds of longitude.
  constexpr double kArcSecondsPerKm = 60 / 1.852;
  // The number of decimals depends on the unrounded kilometres: 99.999 still belongs to the band
  // with one decimal and prints as 100.0, while 100.001 prints as 100. The miles take the same
  // number of decimals, whatever their own size. At 0.1 arc-seconds the distance is still written,
  // 0.003 km, but the direction is already dropped.
  const PathCase cases[] = {
      {{0, 0}, {3600, 0}, "111 km (69 miles)", "90 Deg"},
      {{0, 0}, {-3600, 0}, "111 km (69 miles)", "270 Deg"},
      {{0, 0}, {10, 0}, "0.309 km (0.192 miles)", "90 Deg"},
      {{0, 0}, {0.2, 0}, "0.006 km (0.004 miles)", "90 Deg"},
      {{0, 0}, {0.1, 0}, "0.003 km (0.002 miles)", ""},
      {{0, 0}, {100.001 * kArcSecondsPerKm, 0}, "100 km (62 miles)", "90 Deg"},
      {{0, 0}, {99.999 * kArcSecondsPerKm, 0}, "100.0 km (62.1 miles)", "90 Deg"},
      {{0, 0}, {10.0001 * kArcSecondsPerKm, 0}, "10.0 km (6.2 miles)", "90 Deg"},
      {{0, 0}, {9.9999 * kArcSecondsPerKm, 0}, "10.00 km (6.21 miles)", "90 Deg"},
      {{0, 0}, {1.00001 * kArcSecondsPerKm, 0}, "1.00 km (0.62 miles)", "90 Deg"},
      {{0, 0}, {0.99999 * kArcSecondsPerKm, 0}, "1.000 km (0.621 miles)", "90 Deg"},
      // One degree of central angle is 60 nautical miles.
      {{0, 0}, {0, 3600}, "111 km (69 miles)", "0 Deg"},
      {{0, 3600}, {0, 0}, "111 km (69 miles)", "180 Deg"},
  };
  ExpectPaths(cases);
}

// Rounding carries the cosines just past +-1 in these; the texts must stay numbers.
TEST(ComputePath, NoArcCosineArgumentOutsideItsRange) {
  // The arc cosine of anything beyond 1 is NaN, which would reach the texts. Equal points and
  // points on one meridian bring the cosine closest to that edge. The short hops still need their
  // true length: 1200 arc-seconds of latitude are 20 x 1.852 = 37.0 km.
  const PathCase cases[] = {
      {At("JO50AA"), At("JO50AA"), "0.000 km (0.000 miles)", ""},
      {{0, -323250}, {0, -323250}, "0.000 km (0.000 miles)", ""},
      {{0, -323175}, {0, -323175}, "0.000 km (0.000 miles)", ""},
      {{0, -323925}, {0, -323175}, "23.1 km (14.4 miles)", "0 Deg"},
      {{0, -323925}, {0, -322725}, "37.0 km (23.0 miles)", "0 Deg"},
      {{0, -323175}, {0, -323925}, "23.1 km (14.4 miles)", "180 Deg"},
      {{36150, 180075}, {36150, 180225}, "4.63 km (2.88 miles)", "0 Deg"},
      {{36150, 180225}, {36150, 180075}, "4.63 km (2.88 miles)", "180 Deg"},
  };
  ExpectPaths(cases);
}

// Antipodes: every direction leads there, so none is shown. At a pole only one
// direction leads away: south from the north pole, north from the south pole.
TEST(ComputePath, AntipodesAndPoles) {
  // The antipode of {36150, 180075} has its latitude negated and its longitude moved by 648000,
  // giving {-611850, -180075}. At a pole the longitude means nothing, so two different ones still
  // give zero distance and no direction. From the north pole to latitude 50 it is 40 degrees, 4445
  // km, at any longitude.
  const PathCase cases[] = {
      {{0, 0}, {648000, 0}, "20002 km (12428 miles)", ""},
      {{36150, 180075}, {-611850, -180075}, "20002 km (12428 miles)", ""},
      {{-647850, -323925}, {150, 323925}, "20002 km (12428 miles)", ""},
      {{0, 324000}, {0, -324000}, "20002 km (12428 miles)", ""},
      {{0, 324000}, {36000, 0}, "10001 km (6214 miles)", "180 Deg"},
      {{0, 324000}, {-36000, 180000}, "4445 km (2762 miles)", "180 Deg"},
      {{0, -324000}, {36000, 0}, "10001 km (6214 miles)", "0 Deg"},
      {{0, 324000}, {100000, 324000}, "0.000 km (0.000 miles)", ""},
      // Just off the pole, as a receiver may report it, the formula still holds.
      {{0, 323999.99}, {0, 0}, "10001 km (6214 miles)", "180 Deg"},
  };
  ExpectPaths(cases);
}

TEST(ComputePath, CoordinatesThatAreNoNumbersGiveNoTexts) {
  const double nan = std::nan("");
  const double infinity = HUGE_VAL;
  // One bad coordinate out of four is enough to empty both texts.
  const PathCase cases[] = {
      {{nan, 0}, {0, 0}, "", ""},
      {{0, nan}, {0, 0}, "", ""},
      {{0, 0}, {nan, 0}, "", ""},
      {{0, 0}, {0, -infinity}, "", ""},
  };
  ExpectPaths(cases);
}

// The miles are the kilometres in statute miles, written in the kilometres'
// format, over pairs at every distance band; the kilometres stay the sphere's
// (a minute of arc is 1.852 km).
TEST(ComputePath, MilesAreTheKilometresInStatuteMiles) {
  std::mt19937 random(21);
  std::uniform_real_distribution<double> lon(-648000, 648000);
  std::uniform_real_distribution<double> lat(-323000, 323000);
  std::uniform_real_distribution<double> unit(-1, 1);
  // Half-width of the box around the first point from which its partner is drawn. In latitude
  // 30000 is about 926 km and 30 about 0.9 km, so each finer format gets many pairs; points drawn
  // anywhere would nearly all be far apart.
  const double reach[] = {0, 30000, 3000, 300, 30};  // arc-seconds; 0: anywhere
  for (int i = 0; i < 50000; ++i) {
    const Position a{lon(random), lat(random)};
    const double r = reach[i % 5];
    const Position b = r == 0 ? Position{lon(random), lat(random)}
                              : Position{a.lon + r * unit(random), a.lat + r * unit(random)};
    const PathFigures figures = ShortPathFigures(a.lon, a.lat, b.lon, b.lat);
    const double km = figures.kilometres;
    // Turns arc-seconds into radians for the spherical law of cosines below.
    const double k = 4.84813681095679e-6;
    const double c = std::cos(a.lat * k) * std::cos(b.lat * k) * std::cos((a.lon - b.lon) * k) +
                     std::sin(a.lat * k) * std::sin(b.lat * k);
    // The clamp keeps rounding from pushing the cosine above 1. Near 1 the arc cosine magnifies
    // rounding errors, so short paths could not meet a much tighter tolerance than this one metre.
    ASSERT_NEAR(km, std::acos(std::fmin(c, 1.0)) * 57.29577951471995 * 60 * 1.852, 1e-3);
    // The comparisons are strict, so exactly 100 km would still get one decimal.
    const int decimals = km > 100 ? 0 : km > 10 ? 1 : km > 1 ? 2 : 3;
    char expected[96];
    std::snprintf(expected, sizeof expected, "%.*f km (%.*f miles)", decimals, km, decimals, km / 1.609344);
    ASSERT_EQ(ComputePath(a.lon, a.lat, b.lon, b.lat).distance, expected) << a.lon << ' ' << a.lat;
  }
}

// Runs a test under a locale with a decimal comma, or skips it where none is installed. The
// setting belongs to the process, so TearDown returns to "C"; otherwise later tests would meet
// commas.
class CommaLocale : public testing::Test {
protected:
  void SetUp() override {
    // POSIX names first, then the names the Windows run time knows.
    for (const char* name : {"de_DE.UTF-8", "ru_RU.UTF-8", "de_DE", "ru_RU", "German_Germany.1252",
                             "Russian_Russia.1251", "German", "Russian"}) {
      // A name that is accepted may still bring a decimal point, so the separator is checked too.
      // Returning here leaves the locale in force for the test body.
      if (std::setlocale(LC_NUMERIC, name) && std::strcmp(std::localeconv()->decimal_point, ",") == 0) return;
    }
    // The last name tried may have been set without having a comma, so the locale is reset before
    // skipping.
    std::setlocale(LC_NUMERIC, "C");
    GTEST_SKIP() << "no locale with a decimal comma on this machine";
  }
  void TearDown() override { std::setlocale(LC_NUMERIC, "C"); }
};

TEST_F(CommaLocale, DecimalsUseTheLocaleSeparator) {
  // A distance over 100 km has no decimals and so reads the same in every locale.
  const PathCase cases[] = {
      {{0, 0}, {10, 0}, "0,309 km (0,192 miles)", "90 Deg"},
      {At("JO50AA"), At("JO50CC"), "15,1 km (9,4 miles)", "52 Deg"},
      {At("JO50AA"), At("KO85UR"), "1946 km (1209 miles)", "60 Deg"},
  };
  ExpectPaths(cases);
}

}  // namespace
