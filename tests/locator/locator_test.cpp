/*
 * Checks the six-character locator functions on fixed tables: making a locator from degrees,
 * minutes and seconds, judging and trimming typed text, and finding the centre of a subsquare.
 * MakeLocator returns the text and writes the position through its last argument, so both results
 * are compared. A refusal shows as an empty text and an untouched position. The integer and the
 * fractional overloads are fed the same numbers and must agree.
 */
#include "locator/locator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// One entry in the form a user gives it, with the hemisphere in a flag and not in a sign. The
// expected position is in arc-seconds, negative to the west and south.
struct MakeCase {
  int lonDeg, lonMin, lonSec;
  bool east;
  int latDeg, latMin, latSec;
  bool north;
  const char* locator;
  Position position;
};

TEST(MakeLocator, GivesLocatorAndPosition) {
  // 37 degrees 37 minutes east is 135420; from -180 degrees that is 783420 = 10 x 72000 + 8 x 7200
  // + 19 x 300 + 120, so K, 8, T. 55 degrees 45 minutes north gives 524700 = 14 x 36000 + 5 x 3600
  // + 18 x 150, so O, 5, S: KO85TS. One second west and south of zero already falls into II99XX,
  // while zero itself is JJ00AA whatever the flags say.
  const MakeCase cases[] = {
      {10, 0, 0, true, 50, 0, 0, true, "JO50AA", {36000, 180000}},
      {0, 0, 1, false, 0, 0, 1, false, "II99XX", {-1, -1}},
      {0, 0, 0, false, 0, 0, 0, false, "JJ00AA", {0, 0}},
      {0, 0, 0, true, 0, 0, 0, true, "JJ00AA", {0, 0}},
      {179, 59, 59, true, 89, 59, 59, true, "RR99XX", {647999, 323999}},
      {179, 59, 59, false, 89, 59, 59, false, "AA00AA", {-647999, -323999}},
      {37, 37, 0, true, 55, 45, 0, true, "KO85TS", {135420, 200700}},
      {0, 7, 30, false, 51, 28, 40, true, "IO91WL", {-450, 185320}},
      {151, 12, 30, true, 33, 52, 4, false, "QF56OD", {544350, -121924}},
  };
  for (const MakeCase& c : cases) {
    SCOPED_TRACE(c.locator);
    // A start value that none of the cases expects, so a position left unwritten fails the
    // comparison.
    Position position{-9, -9};
    EXPECT_EQ(
        MakeLocator(c.lonDeg, c.lonMin, c.lonSec, c.east, c.latDeg, c.latMin, c.latSec, c.north, position),
        c.locator);
    EXPECT_EQ(position.lon, c.position.lon);
    EXPECT_EQ(position.lat, c.position.lat);
    // Whole numbers through the reading that takes fractions give the same.
    Position fromReals{-9, -9};
    // The factor 1.0 makes each int a double first; a plain int variable inside the braces would
    // be a narrowing conversion.
    EXPECT_EQ(MakeLocator(DmsNumbers{1.0 * c.lonDeg, 1.0 * c.lonMin, 1.0 * c.lonSec}, c.east,
                          DmsNumbers{1.0 * c.latDeg, 1.0 * c.latMin, 1.0 * c.latSec}, c.north, fromReals),
              c.locator);
    EXPECT_EQ(fromReals.lon, c.position.lon);
    EXPECT_EQ(fromReals.lat, c.position.lat);
  }
}

// Fractions are taken in every field, exactly where the double holds them.
TEST(MakeLocator, TakesFractions) {
  // Fields may carry fractions that spill into the next one: 10 degrees 30.5 minutes is 36000 +
  // 1830 = 37830. The sum has to stay below the limit as well as each field: 179.5 degrees with 29
  // minutes 59 seconds is 647999 and passes, with 30 minutes it is 648000 and is refused. A field
  // of 60 or below zero is refused even when the sum would be small.
  const struct {
    DmsNumbers lon;
    bool east;
    DmsNumbers lat;
    bool north;
    const char* locator;  // empty: refused
    Position position;
  } cases[] = {
      {{10, 0, 0}, true, {52.5, 0, 0}, true, "JO52AM", {36000, 189000}},
      {{10, 0, 0}, true, {52.25, 0, 0}, true, "JO52AG", {36000, 188100}},
      {{10, 30.5, 0}, true, {52, 0, 0}, true, "JO52GA", {37830, 187200}},
      {{10, 0, 15.5}, false, {52, 0, 0.25}, false, "ID47XX", {-36015.5, -187200.25}},
      {{0, 0, 0.3}, false, {0, 0, 0.3}, false, "II99XX", {-0.3, -0.3}},
      {{0, 0, 0.3}, true, {0, 0, 0.3}, true, "JJ00AA", {0.3, 0.3}},
      {{0, 4, 59.99}, true, {0, 2, 29.99}, true, "JJ00AA", {299.99, 149.99}},
      {{0, 5, 0}, true, {0, 2.5, 0}, true, "JJ00BB", {300, 150}},
      {{179, 59, 59.999}, true, {89, 59, 59.999}, true, "RR99XX", {647999.999, 323999.999}},
      {{179.5, 29, 59}, false, {89.5, 29, 59}, false, "AA00AA", {-647999, -323999}},
      {{179.5, 30, 0}, true, {0, 0, 0}, true, "", {}},
      {{179.99, 1, 0}, true, {0, 0, 0}, true, "", {}},
      {{0, 0, 0}, true, {89.9, 6, 0}, true, "", {}},
      {{0, 0, 59.9999}, true, {0, 0, 60}, true, "", {}},
      {{0, 59.5, 0}, true, {0, 0, -0.5}, true, "", {}},
      {{std::nan(""), 0, 0}, true, {0, 0, 0}, true, "", {}},
  };
  for (const auto& c : cases) {
    // The numbers label the case, since the refused ones share the same empty locator.
    SCOPED_TRACE(testing::Message() << c.lon.degrees << ' ' << c.lon.minutes << ' ' << c.lon.seconds << ' '
                                    << c.lat.degrees << ' ' << c.lat.minutes << ' ' << c.lat.seconds);
    Position position{-9, -9};
    EXPECT_EQ(MakeLocator(c.lon, c.east, c.lat, c.north, position), c.locator);
    // A refused entry must leave the start value in place, so its own position column is not used.
    const Position expected = *c.locator ? c.position : Position{-9, -9};
    // Compared within a few units in the last place, because inputs such as 59.99 have no exact
    // binary form.
    EXPECT_DOUBLE_EQ(position.lon, expected.lon);
    EXPECT_DOUBLE_EQ(position.lat, expected.lat);
  }
}

TEST(MakeLocator, RefusesNumbersOutOfRangeAndKeepsPosition) {
  struct Entry {
    int lonDeg, lonMin, lonSec, latDeg, latMin, latSec;
  };
  // Each entry breaks one field and leaves the others at zero, so no other check can hide a
  // missing one. The limits themselves, 180, 90 and 60, are already out of range. The largest and
  // smallest int would overflow if they were multiplied by 3600 before being checked. The smallest
  // is written as a subtraction because 2147483648 does not fit an int.
  const Entry refused[] = {
      {180, 0, 0, 0, 0, 0},        {0, 60, 0, 0, 0, 0},
      {0, 0, 60, 0, 0, 0},         {0, 0, 0, 90, 0, 0},
      {0, 0, 0, 0, 60, 0},         {0, 0, 0, 0, 0, 60},
      {-1, 0, 0, 0, 0, 0},         {0, -1, 0, 0, 0, 0},
      {0, 0, -1, 0, 0, 0},         {0, 0, 0, -1, 0, 0},
      {0, 0, 0, 0, -1, 0},         {0, 0, 0, 0, 0, -1},
      {2147483647, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, -2147483647 - 1},
  };
  for (const Entry& e : refused) {
    SCOPED_TRACE(testing::Message() << e.lonDeg << ' ' << e.lonMin << ' ' << e.lonSec << ' ' << e.latDeg
                                    << ' ' << e.latMin << ' ' << e.latSec);
    Position position{-9, -9};
    EXPECT_EQ(MakeLocator(e.lonDeg, e.lonMin, e.lonSec, true, e.latDeg, e.latMin, e.latSec, true, position),
              "");
    EXPECT_EQ(MakeLocator(DmsNumbers{1.0 * e.lonDeg, 1.0 * e.lonMin, 1.0 * e.lonSec}, true,
                          DmsNumbers{1.0 * e.latDeg, 1.0 * e.latMin, 1.0 * e.latSec}, true, position),
              "");
    EXPECT_EQ(position.lon, -9);
    EXPECT_EQ(position.lat, -9);
  }
}

TEST(IsValidLocator, JudgesTrimmedText) {
  // The text is a std::string so that the last case can carry a zero byte as its seventh
  // character; a C string would end before it and look valid. '@' and '/' are the characters just
  // before 'A' and '0' in ASCII, and \xC1 is negative where char is signed, so they probe the
  // lower bounds. Lower case is refused here, though ParseLocator accepts it.
  const struct {
    std::string text;
    bool valid;
  } cases[] = {
      {"JO50AA", true},
      {" JO50AA ", true},
      {"\tJO50AA\t", true},
      {" \t\n\v\f\rRR99XX\r\n\f\v\t ", true},
      {"AA00AA", true},
      {"jo50aa", false},
      {"JO50aa", false},
      {"", false},
      {"      ", false},
      {"JO50A", false},
      {"JO50AAA", false},
      {"SO50AA", false},
      {"JS50AA", false},
      {"JO50YA", false},
      {"JO50AY", false},
      {"JO5AAA", false},
      {"JOA0AA", false},
      {"JO 50AA", false},
      {"@O50AA", false},
      {"JO/0AA", false},
      {"JO50A@", false},
      {"\xC1O50AA", false},
      {std::string("JO50AA\0", 7), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("[" + c.text + "]");
    EXPECT_EQ(IsValidLocator(c.text), c.valid);
  }
}

TEST(TrimLocatorText, RemovesTheSixWhiteSpaceCharactersAtBothEnds) {
  EXPECT_EQ(TrimLocatorText(" \t\n\v\f\rJO50AA \r\n"), "JO50AA");
  // Blanks inside the text stay, which leaves them for IsValidLocator to refuse.
  EXPECT_EQ(TrimLocatorText("JO 50AA"), "JO 50AA");
  EXPECT_EQ(TrimLocatorText(" \t "), "");
}

TEST(LocatorCentre, IsTheMiddleOfTheSubsquare) {
  // The centre is the south-west corner plus half a subsquare, 150 by 75 arc-seconds: JO50AA
  // starts at {36000, 180000}, so {36150, 180075}. West and south of zero the corner is still the
  // lower one: II99XX starts at {-300, -150} and gives {-150, -75}.
  const struct {
    const char* locator;
    Position centre;
  } cases[] = {
      {"JO50AA", {36150, 180075}}, {"AA00AA", {-647850, -323925}}, {"RR99XX", {647850, 323925}},
      {"II99XX", {-150, -75}},     {"JJ00AA", {150, 75}},          {"KO85TS", {135450, 200775}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locator);
    const Position centre = LocatorCentre(c.locator);
    EXPECT_EQ(centre.lon, c.centre.lon);
    EXPECT_EQ(centre.lat, c.centre.lat);
  }
}

}  // namespace
