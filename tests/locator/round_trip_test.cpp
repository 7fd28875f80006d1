/*
 * Takes every six-character locator to its centre, splits that into degrees, minutes, seconds and
 * hemisphere, and feeds the parts back to MakeLocator. The text and both coordinates must return
 * unchanged. Failures are counted inside the loops and reported once at the end.
 */
#include "locator/dms.h"
#include "locator/locator.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Every locator survives centre -> DMS entry -> locator.
TEST(LocatorRoundTrip, AllLocatorsComeBack) {
  long checked = 0;
  long failed = 0;
  std::string first_failure;
  // There is no room for a terminator, so the view below takes its length from sizeof.
  char text[6];
  for (char c1 = 'A'; c1 <= 'R'; ++c1)
    for (char c2 = 'A'; c2 <= 'R'; ++c2)
      for (char c3 = '0'; c3 <= '9'; ++c3)
        for (char c4 = '0'; c4 <= '9'; ++c4)
          for (char c5 = 'A'; c5 <= 'X'; ++c5)
            for (char c6 = 'A'; c6 <= 'X'; ++c6) {
              text[0] = c1;
              text[1] = c2;
              text[2] = c3;
              text[3] = c4;
              text[4] = c5;
              text[5] = c6;
              const std::string_view locator(text, sizeof text);
              const Position centre = LocatorCentre(locator);
              const DmsEntry lon = SplitArcSeconds(centre.lon);
              const DmsEntry lat = SplitArcSeconds(centre.lat);
              Position position{};
              // Hemisphere 0 stands for east or north; the other parts go in as magnitudes.
              const std::string back =
                  MakeLocator(lon.degrees, lon.minutes, lon.seconds, lon.hemisphere == 0, lat.degrees,
                              lat.minutes, lat.seconds, lat.hemisphere == 0, position);
              ++checked;
              if (back != locator || position.lon != centre.lon || position.lat != centre.lat) {
                // The first failure alone is kept as text, so a general fault does not produce
                // millions of messages.
                if (failed++ == 0) first_failure = std::string(locator) + " -> " + back;
              }
            }
  // 18 * 18 letters, 10 * 10 digits and 24 * 24 letters make 18662400; a wrong loop bound would
  // show here.
  EXPECT_EQ(checked, 18662400);
  EXPECT_EQ(failed, 0) << "first: " << first_failure;
}

}  // namespace
