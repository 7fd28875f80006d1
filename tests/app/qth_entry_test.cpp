// Typing and clicking through the entry rules of the model: the results
// always belong to the positions that both locator texts show.
#include "app/tarnik_model.h"
#include "memory_store.h"

#include "locator/locator.h"
#include "locator/path.h"
#include "res/resource.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

// Typing a text into an edit, or clicking a button (no text), named by the
// dialog's control ids; kFix: a receiver's fix at 37 12 15 E, 50 30 30 N,
// shown as the timer shows it.
struct Step {
  int id;
  const char* text = nullptr;
};
constexpr int kFix = -1;

struct ControlRole {
  int id;
  ESide side;
  enum Kind { Dms, Locator, Hemisphere } kind;
  int field;  // the DMS field; for a button: 0 longitude, 1 latitude
  int index;  // a button's hemisphere index
};

constexpr ControlRole kRoles[] = {
    {IDC_MY_LON_DEG, ESide::My, ControlRole::Dms, kLonDeg, 0},
    {IDC_MY_LON_MIN, ESide::My, ControlRole::Dms, kLonMin, 0},
    {IDC_MY_LON_SEC, ESide::My, ControlRole::Dms, kLonSec, 0},
    {IDC_MY_LAT_DEG, ESide::My, ControlRole::Dms, kLatDeg, 0},
    {IDC_MY_LAT_MIN, ESide::My, ControlRole::Dms, kLatMin, 0},
    {IDC_MY_LAT_SEC, ESide::My, ControlRole::Dms, kLatSec, 0},
    {IDC_MY_LOCATOR, ESide::My, ControlRole::Locator, 0, 0},
    {IDC_MY_EAST, ESide::My, ControlRole::Hemisphere, 0, 0},
    {IDC_MY_WEST, ESide::My, ControlRole::Hemisphere, 0, 1},
    {IDC_MY_NORTH, ESide::My, ControlRole::Hemisphere, 1, 0},
    {IDC_MY_SOUTH, ESide::My, ControlRole::Hemisphere, 1, 1},
    {IDC_TARGET_LON_DEG, ESide::Target, ControlRole::Dms, kLonDeg, 0},
    {IDC_TARGET_LON_MIN, ESide::Target, ControlRole::Dms, kLonMin, 0},
    {IDC_TARGET_LON_SEC, ESide::Target, ControlRole::Dms, kLonSec, 0},
    {IDC_TARGET_LAT_DEG, ESide::Target, ControlRole::Dms, kLatDeg, 0},
    {IDC_TARGET_LAT_MIN, ESide::Target, ControlRole::Dms, kLatMin, 0},
    {IDC_TARGET_LAT_SEC, ESide::Target, ControlRole::Dms, kLatSec, 0},
    {IDC_TARGET_LOCATOR, ESide::Target, ControlRole::Locator, 0, 0},
    {IDC_TARGET_EAST, ESide::Target, ControlRole::Hemisphere, 0, 0},
    {IDC_TARGET_WEST, ESide::Target, ControlRole::Hemisphere, 0, 1},
    {IDC_TARGET_NORTH, ESide::Target, ControlRole::Hemisphere, 1, 0},
    {IDC_TARGET_SOUTH, ESide::Target, ControlRole::Hemisphere, 1, 1},
};

const ControlRole& RoleOf(int id) {
  for (const ControlRole& role : kRoles)
    if (role.id == id) return role;
  ADD_FAILURE() << "no control " << id;
  return kRoles[0];
}

// The model as the dialog starts it, over an empty store.
struct Model {
  Model() {
    model.Load();
    model.Start();
  }
  CMemoryStore store;
  CTarnikModel model{store};
};

// What the control's text is in the model.
std::string Text(const CTarnikModel& m, int id) {
  const ControlRole& role = RoleOf(id);
  const CQthSide& side = m.Entry().Side(role.side);
  return role.kind == ControlRole::Locator ? side.Locator() : side.Dms(role.field);
}

void Act(CTarnikModel& m, const std::vector<Step>& steps) {
  for (const Step& step : steps) {
    if (step.id == kFix) {
      m.SpendFirstLine();
      m.InterpretLine("$GPGLL,5030.5000,N,03712.2500,E,101530,A*2F", false);
      m.ShowNewFix();
      continue;
    }
    const ControlRole& role = RoleOf(step.id);
    switch (role.kind) {
      case ControlRole::Dms:
        m.TypeDms(role.side, role.field, step.text);
        break;
      case ControlRole::Locator:
        m.TypeLocator(role.side, step.text);
        break;
      case ControlRole::Hemisphere:
        m.ChooseHemisphere(role.side, role.field == 0, role.index);
        break;
    }
  }
}

std::string Trimmed(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return std::string(TrimLocatorText(text));
}

std::string LocatorOf(double lon, double lat) {
  const DmsEntry x = SplitArcSeconds(lon);
  const DmsEntry y = SplitArcSeconds(lat);
  Position unused{};
  return MakeLocator(x.degrees, x.minutes, x.seconds, x.hemisphere == 0, y.degrees, y.minutes, y.seconds,
                     y.hemisphere == 0, unused);
}

// Shown results are the path between the stored positions, and each stored
// position lies in the subsquare its locator edit names.
void ExpectResultsMatchTheFields(const CTarnikModel& m, bool shown) {
  const CQthEntry& e = m.Entry();
  EXPECT_EQ(e.Distance() != "", shown);
  if (!shown) {
    EXPECT_EQ(e.Direction(), "");
    return;
  }
  ASSERT_TRUE(e.TargetQth());
  const Position my = e.MyQth();
  const Position target = *e.TargetQth();
  const PathTexts path = ComputePath(my.lon, my.lat, target.lon, target.lat);
  EXPECT_EQ(e.Distance(), path.distance);
  EXPECT_EQ(e.Direction(), path.direction);
  EXPECT_EQ(Trimmed(e.Side(ESide::My).Locator()), LocatorOf(my.lon, my.lat));
  EXPECT_EQ(Trimmed(e.Side(ESide::Target).Locator()), LocatorOf(target.lon, target.lat));
}

Position TargetOrNone(const CTarnikModel& m) { return m.Entry().TargetQth().value_or(Position{-1, -1}); }

const std::vector<Step> kBothLocators{{IDC_MY_LOCATOR, "KO50FK"}, {IDC_TARGET_LOCATOR, "JO50AA"}};

TEST(QthEntry, ResultsOnlyWhileBothLocatorEditsHoldALocator) {
  const struct {
    const char* name;
    std::vector<Step> steps;  // after both locators were typed
    bool shown;
    const char* myLocator;
    const char* targetLocator;
  } cases[] = {
      {"both locators", {}, true, "KO50FK", "JO50AA"},
      {"invalid target locator, then My DMS",
       {{IDC_TARGET_LOCATOR, "ZZ99ZZ"}, {IDC_MY_LON_DEG, "31"}},
       false,
       "KO50RK",
       "ZZ99ZZ"},
      {"invalid target locator, then a My hemisphere",
       {{IDC_TARGET_LOCATOR, "ZZ99ZZ"}, {IDC_MY_WEST}},
       false,
       "HO40SK",
       "ZZ99ZZ"},
      {"invalid My locator, then target DMS",
       {{IDC_MY_LOCATOR, "ZZ99ZZ"}, {IDC_TARGET_LAT_DEG, "51"}},
       false,
       "ZZ99ZZ",
       "JO51AA"},
      {"invalid My locator, then a target hemisphere",
       {{IDC_MY_LOCATOR, "ZZ99ZZ"}, {IDC_TARGET_SOUTH}},
       false,
       "ZZ99ZZ",
       "JD59AX"},
      {"incomplete target locator, then My DMS",
       {{IDC_TARGET_LOCATOR, "KO5"}, {IDC_MY_LAT_MIN, "20"}},
       false,
       "KO50FI",
       "KO5"},
      {"incomplete My locator, then target DMS",
       {{IDC_MY_LOCATOR, "KO5"}, {IDC_TARGET_LON_MIN, "10"}},
       false,
       "KO5",
       "JO50CA"},
      {"target locator typed again, lower case and with blanks",
       {{IDC_TARGET_LOCATOR, "ZZ99ZZ"}, {IDC_MY_LON_DEG, "31"}, {IDC_TARGET_LOCATOR, " jo50aa\t"}},
       true,
       "KO50RK",
       " jo50aa\t"},
      {"My locator typed again, then target DMS",
       {{IDC_MY_LOCATOR, "KO5"},
        {IDC_TARGET_LON_MIN, "10"},
        {IDC_MY_LOCATOR, "ko50fk"},
        {IDC_TARGET_LON_MIN, "12"}},
       true,
       "ko50fk",
       "JO50CA"},
      {"invalid target locator, then a fix",
       {{IDC_TARGET_LOCATOR, "ZZ99ZZ"}, {kFix}},
       false,
       "KO80OM",
       "ZZ99ZZ"},
      {"a fix with both locators", {{kFix}}, true, "KO80OM", "JO50AA"},
      {"My DMS with both locators", {{IDC_MY_LON_DEG, "31"}}, true, "KO50RK", "JO50AA"},
      {"target DMS with both locators", {{IDC_TARGET_LAT_DEG, "51"}}, true, "KO50FK", "JO51AA"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Model d;
    Act(d.model, kBothLocators);
    Act(d.model, c.steps);
    EXPECT_EQ(Text(d.model, IDC_MY_LOCATOR), c.myLocator);
    EXPECT_EQ(Text(d.model, IDC_TARGET_LOCATOR), c.targetLocator);
    ExpectResultsMatchTheFields(d.model, c.shown);
  }
}

// Each button sets its pair's index and reads its side's DMS texts again;
// the button already selected changes nothing.
TEST(QthEntry, HemisphereButtons) {
  const struct {
    int id;
    int myLon, myLat, targetLon, targetLat;
    const char* myLocator;
    const char* targetLocator;
  } cases[] = {
      {IDC_MY_EAST, 0, 0, 0, 0, "KO50FK", "JO50AA"},      {IDC_MY_WEST, 1, 0, 0, 0, "HO40SK", "JO50AA"},
      {IDC_MY_NORTH, 0, 0, 0, 0, "KO50FK", "JO50AA"},     {IDC_MY_SOUTH, 0, 1, 0, 0, "KD59FN", "JO50AA"},
      {IDC_TARGET_EAST, 0, 0, 0, 0, "KO50FK", "JO50AA"},  {IDC_TARGET_WEST, 0, 0, 1, 0, "KO50FK", "IO40XA"},
      {IDC_TARGET_NORTH, 0, 0, 0, 0, "KO50FK", "JO50AA"}, {IDC_TARGET_SOUTH, 0, 0, 0, 1, "KO50FK", "JD59AX"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    Model d;
    Act(d.model, kBothLocators);
    Act(d.model, {{c.id}});
    const CQthEntry& e = d.model.Entry();
    EXPECT_EQ(e.Side(ESide::My).LonHemisphere(), c.myLon);
    EXPECT_EQ(e.Side(ESide::My).LatHemisphere(), c.myLat);
    EXPECT_EQ(e.Side(ESide::Target).LonHemisphere(), c.targetLon);
    EXPECT_EQ(e.Side(ESide::Target).LatHemisphere(), c.targetLat);
    EXPECT_EQ(Text(d.model, IDC_MY_LOCATOR), c.myLocator);
    EXPECT_EQ(Text(d.model, IDC_TARGET_LOCATOR), c.targetLocator);
    ExpectResultsMatchTheFields(d.model, true);
  }
}

// A number too large for its field is out of range like 180 or 60: the side's
// locator edit and the results empty, the stored position stays.
TEST(QthEntry, NumbersBeyondTheIntRangeAreOutOfRange) {
  const int edits[] = {IDC_MY_LON_DEG,     IDC_MY_LON_MIN,     IDC_MY_LON_SEC,     IDC_MY_LAT_DEG,
                       IDC_MY_LAT_MIN,     IDC_MY_LAT_SEC,     IDC_TARGET_LON_DEG, IDC_TARGET_LON_MIN,
                       IDC_TARGET_LON_SEC, IDC_TARGET_LAT_DEG, IDC_TARGET_LAT_MIN, IDC_TARGET_LAT_SEC};
  Model d;
  CTarnikModel& m = d.model;
  for (const int id : edits) {
    const bool mySide = RoleOf(id).side == ESide::My;
    for (const char* number : {"4294967296", "2147483648", "99999999999", "4294967308"}) {
      SCOPED_TRACE(std::to_string(id) + " " + number);
      Act(m, kBothLocators);
      ExpectResultsMatchTheFields(m, true);
      Act(m, {{id, number}});
      EXPECT_EQ(Text(m, mySide ? IDC_MY_LOCATOR : IDC_TARGET_LOCATOR), "");
      EXPECT_EQ(Text(m, mySide ? IDC_TARGET_LOCATOR : IDC_MY_LOCATOR), mySide ? "JO50AA" : "KO50FK");
      ExpectResultsMatchTheFields(m, false);
      EXPECT_DOUBLE_EQ(m.Entry().MyQth().lon, 109650);
      EXPECT_DOUBLE_EQ(m.Entry().MyQth().lat, 181575);
      EXPECT_DOUBLE_EQ(TargetOrNone(m).lon, 36150);
      EXPECT_DOUBLE_EQ(TargetOrNone(m).lat, 180075);
    }
  }
}

// Numbers typed as people write them, on either side, with the other side's
// locator in place: the locator, the stored position and the path each entry
// gives, and the edits keep what was typed. Each row's six texts are typed in
// order after a click on East and North (or, for "all empty", after the
// edits were emptied).
TEST(QthEntry, DmsNumbersAsTyped) {
  const struct {
    const char* name;
    const char* texts[6];  // lon deg, min, sec, lat deg, min, sec
    const char* locator;   // "": none, and no path
    Position stored;       // for "": the position before the row
  } cases[] = {
      {"52.5 degrees", {"10", "0", "0", "52.5", "0", "0"}, "JO52AM", {36000, 189000}},
      {"52,5 degrees", {"10", "0", "0", "52,5", "0", "0"}, "JO52AM", {36000, 189000}},
      {"52.25 degrees", {"10", "0", "0", "52.25", "0", "0"}, "JO52AG", {36000, 188100}},
      {"30.5 minutes", {"10", "30.5", "0", "52", "0", "0"}, "JO52GA", {37830, 187200}},
      {"15.5 seconds", {"10", "0", "15.5", "52", "0", "0"}, "JO52AA", {36015.5, 187200}},
      {"12abc", {"12abc", "0", "0", "52", "0", "0"}, "JO62AA", {43200, 187200}},
      {"-5", {"-5", "0", "0", "52", "0", "0"}, "", {}},
      {"one empty among filled", {"10", "", "0", "52", "0", "30"}, "JO52AA", {36000, 187230}},
      {"all six empty", {"", "", "", "", "", ""}, "", {}},
  };
  const struct {
    const char* name;
    int edits[6];
    int east, north, locator, otherLocator;
    const char* otherText;
    bool mySide;
  } sides[] = {
      {"My QTH",
       {IDC_MY_LON_DEG, IDC_MY_LON_MIN, IDC_MY_LON_SEC, IDC_MY_LAT_DEG, IDC_MY_LAT_MIN, IDC_MY_LAT_SEC},
       IDC_MY_EAST,
       IDC_MY_NORTH,
       IDC_MY_LOCATOR,
       IDC_TARGET_LOCATOR,
       "KO85UR",
       true},
      {"Target QTH",
       {IDC_TARGET_LON_DEG, IDC_TARGET_LON_MIN, IDC_TARGET_LON_SEC, IDC_TARGET_LAT_DEG, IDC_TARGET_LAT_MIN,
        IDC_TARGET_LAT_SEC},
       IDC_TARGET_EAST,
       IDC_TARGET_NORTH,
       IDC_TARGET_LOCATOR,
       IDC_MY_LOCATOR,
       "KO85UR",
       false},
  };
  for (const auto& side : sides) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(side.name) + ", " + c.name);
      Model d;
      CTarnikModel& m = d.model;
      Act(m, {{side.otherLocator, side.otherText}});
      const auto stored = [&] { return side.mySide ? m.Entry().MyQth() : TargetOrNone(m); };
      const bool emptyFirst = *c.locator == '\0' && *c.texts[0] == '\0';
      if (emptyFirst)
        for (const int id : side.edits) Act(m, {{id, ""}});
      const Position before = stored();
      Act(m, {{side.east}, {side.north}});
      for (int i = 0; i < 6; ++i) Act(m, {{side.edits[i], c.texts[i]}});
      for (int i = 0; i < 6; ++i) EXPECT_EQ(Text(m, side.edits[i]), c.texts[i]);
      EXPECT_EQ(Text(m, side.locator), c.locator);
      const Position expected = *c.locator ? c.stored : before;
      EXPECT_EQ(stored().lon, expected.lon);
      EXPECT_EQ(stored().lat, expected.lat);
      if (*c.locator == '\0') {
        ExpectResultsMatchTheFields(m, false);
        // The click on an empty side chose the hemisphere and nothing else.
        if (emptyFirst) {
          EXPECT_EQ(m.Entry().Side(side.mySide ? ESide::My : ESide::Target).LonHemisphere(), 0);
        }
        continue;
      }
      const Position my = m.Entry().MyQth();
      const PathTexts path = ComputePath(my.lon, my.lat, TargetOrNone(m).lon, TargetOrNone(m).lat);
      EXPECT_FALSE(path.distance.empty());
      EXPECT_EQ(m.Entry().Distance(), path.distance);
      EXPECT_EQ(m.Entry().Direction(), path.direction);
    }
  }
}

// The first report: every target edit empty, a click on West gave
// JJ00AA and a path to a place nobody entered.
TEST(QthEntry, AHemisphereClickOnAnEmptySideGivesNoPosition) {
  Model d;
  CTarnikModel& m = d.model;
  Act(m, {{IDC_MY_LOCATOR, "KO85UR"}, {IDC_TARGET_WEST}, {IDC_TARGET_SOUTH}});
  EXPECT_EQ(Text(m, IDC_TARGET_LOCATOR), "");
  EXPECT_EQ(m.Entry().Side(ESide::Target).LonHemisphere(), 1);
  EXPECT_EQ(m.Entry().Side(ESide::Target).LatHemisphere(), 1);
  ExpectResultsMatchTheFields(m, false);
  // A blank typed into one edit is still an empty side.
  Act(m, {{IDC_TARGET_LAT_SEC, " "}});
  EXPECT_EQ(Text(m, IDC_TARGET_LOCATOR), "");
  ExpectResultsMatchTheFields(m, false);
}

// Over random pairs through the entry: the miles are the kilometres shown
// over 1.609344, in the kilometres' format.
TEST(QthEntry, MilesAreTheKilometresInStatuteMiles) {
  std::mt19937 random(1609344);
  std::uniform_int_distribution<int> field(0, 17), digit(0, 9), letter(0, 23);
  const auto randomLocator = [&] {
    return std::string{static_cast<char>('A' + field(random)),  static_cast<char>('A' + field(random)),
                       static_cast<char>('0' + digit(random)),  static_cast<char>('0' + digit(random)),
                       static_cast<char>('A' + letter(random)), static_cast<char>('A' + letter(random))};
  };
  Model d;
  CTarnikModel& m = d.model;
  for (int i = 0; i < 300; ++i) {
    const std::string my = randomLocator();
    std::string target = randomLocator();
    if (i % 3 == 1) target = my.substr(0, 4) + target.substr(4);  // a few km: decimals
    Act(m, {{IDC_MY_LOCATOR, my.c_str()}, {IDC_TARGET_LOCATOR, target.c_str()}});
    const Position at = m.Entry().MyQth();
    const double km = ShortPathFigures(at.lon, at.lat, TargetOrNone(m).lon, TargetOrNone(m).lat).kilometres;
    const int decimals = km > 100 ? 0 : km > 10 ? 1 : km > 1 ? 2 : 3;
    char expected[96];
    std::snprintf(expected, sizeof expected, "%.*f km (%.*f miles)", decimals, km, decimals, km / 1.609344);
    ASSERT_EQ(m.Entry().Distance(), expected) << my << " " << target;
  }
}

}  // namespace
