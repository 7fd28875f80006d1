/*
 * Checks how signed arc seconds break into a hemisphere flag, degrees, minutes and seconds. Plain
 * and waypoint splits run over the same values, and the equality and stream operators let gtest
 * compare entries and print those that differ.
 */
#include "locator/dms.h"
#include "locator/locator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

bool operator==(const DmsEntry& a, const DmsEntry& b) {
  return a.hemisphere == b.hemisphere && a.degrees == b.degrees && a.minutes == b.minutes &&
         a.seconds == b.seconds;
}

std::ostream& operator<<(std::ostream& out, const DmsEntry& e) {
  return out << '(' << e.hemisphere << ", " << e.degrees << ", " << e.minutes << ", " << e.seconds << ')';
}

namespace {

struct SplitCase {
  ArcSeconds value;
  DmsEntry plain;
  DmsEntry waypoint;
};

// The two splits part only at 0.3 and 0.49, which round to 0: the plain one gives flag 1, as for
// zero, while the waypoint one keeps 0 for a positive value. Rounding comes before the split, so
// 3599.5 becomes 3600 and carries into a full degree.
TEST(SplitArcSeconds, RoundsHalvesAwayFromZero) {
  const SplitCase cases[] = {
      {0.5, {0, 0, 0, 1}, {0, 0, 0, 1}},
      {-0.5, {1, 0, 0, 1}, {1, 0, 0, 1}},
      {0.3, {1, 0, 0, 0}, {0, 0, 0, 0}},
      {0.49, {1, 0, 0, 0}, {0, 0, 0, 0}},
      {-0.3, {1, 0, 0, 0}, {1, 0, 0, 0}},
      {0, {1, 0, 0, 0}, {1, 0, 0, 0}},
      {1, {0, 0, 0, 1}, {0, 0, 0, 1}},
      {3599.5, {0, 1, 0, 0}, {0, 1, 0, 0}},
      {-3599.5, {1, 1, 0, 0}, {1, 1, 0, 0}},
      {12345.6, {0, 3, 25, 46}, {0, 3, 25, 46}},
      {-12345.4, {1, 3, 25, 45}, {1, 3, 25, 45}},
      {647999, {0, 179, 59, 59}, {0, 179, 59, 59}},
      {-323999, {1, 89, 59, 59}, {1, 89, 59, 59}},
  };
  for (const SplitCase& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(SplitArcSeconds(c.value), c.plain);
    EXPECT_EQ(SplitWaypointArcSeconds(c.value), c.waypoint);
  }
}

TEST(SplitArcSeconds, ShowsLocatorCentres) {
  const struct {
    const char* locator;
    DmsEntry lon, lat;
  } cases[] = {
      {"JO50AA", {0, 10, 2, 30}, {0, 50, 1, 15}},    {"AA00AA", {1, 179, 57, 30}, {1, 89, 58, 45}},
      {"RR99XX", {0, 179, 57, 30}, {0, 89, 58, 45}}, {"II99XX", {1, 0, 2, 30}, {1, 0, 1, 15}},
      {"JJ00AA", {0, 0, 2, 30}, {0, 0, 1, 15}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locator);
    // A six-character square spans 5 by 2.5 minutes, so its centre lies 2'30" and 1'15" from its
    // south-west corner.
    const Position centre = LocatorCentre(c.locator);
    EXPECT_EQ(SplitArcSeconds(centre.lon), c.lon);
    EXPECT_EQ(SplitArcSeconds(centre.lat), c.lat);
  }
}

// A corrupt value must give some entry, not undefined behaviour.
TEST(SplitArcSeconds, ValuesBeyondAnIntegerAreClamped) {
  // The clamp is at 2147483647 seconds: 596523 * 3600 leaves 847, which is 14 minutes 7 seconds.
  // The negative side has the same magnitude.
  EXPECT_EQ(SplitArcSeconds(1e12), (DmsEntry{0, 596523, 14, 7}));
  EXPECT_EQ(SplitArcSeconds(-1e12), (DmsEntry{1, 596523, 14, 7}));
  EXPECT_EQ(SplitArcSeconds(std::nan("")), (DmsEntry{1, 0, 0, 0}));
}

}  // namespace
