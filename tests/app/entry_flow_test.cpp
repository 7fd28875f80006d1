// Typing and clicking through the entry flows: the results always belong to
// the positions that both locator edits show.
#include "dialog_fixture.h"

#include "locator/locator.h"
#include "locator/path.h"
#include "res/resource.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

// Typing a text into an edit, or clicking a button (no text); kFix: a
// receiver's fix at 37 12 15 E, 50 30 30 N, shown as the timer shows it.
struct Step {
  int id;
  // Null means a click; an empty string is still typed and clears the edit.
  const char* text = nullptr;
};
// Negative, so it cannot equal the id of a control that the steps use.
constexpr int kFix = -1;

// Runs the steps in order on one dialog, so each starts from the state the previous one left.
void Act(CTarnikDlg& d, const std::vector<Step>& steps) {
  for (const Step& step : steps) {
    if (step.id == kFix) {
      // The dialog drops the first line it is fed; without this one the fix itself would be lost.
      SpendFirstLine(d);
      Feed(d, "$GPGLL,5030.5000,N,03712.2500,E,101530,A*2F");
      // Called directly, so the test need not wait for a timer.
      d.ShowMyQth();
      continue;
    }
    // The id must belong to a child of the dialog: GetDlgItem gives null otherwise.
    CWnd& control = *d.GetDlgItem(step.id);
    if (step.text)
      control.SetWindowText(step.text);
    else
      control.SendMessage(BM_CLICK);
  }
}

// Brings a typed locator to the form MakeLocator returns: " jo50aa\t" becomes "JO50AA". The edits
// keep what was typed, so a direct comparison would fail on case and blanks.
std::string Trimmed(const std::string& text) {
  CString upper(text.c_str());
  upper.MakeUpper();
  return std::string(TrimLocatorText(upper.GetString()));
}

// Goes from signed arc seconds through degrees, minutes and seconds back to a locator. Hemisphere
// index 0 is east or north, the same numbering as the dialog's m_nMyLonHemi and its siblings.
std::string LocatorOf(double lon, double lat) {
  const DmsEntry x = SplitArcSeconds(lon);
  const DmsEntry y = SplitArcSeconds(lat);
  Position unused{};
  return MakeLocator(x.degrees, x.minutes, x.seconds, x.hemisphere == 0, y.degrees, y.minutes, y.seconds,
                     y.hemisphere == 0, unused);
}

// Shown results are the path between the stored positions, and each stored
// position lies in the subsquare its locator edit names.
void ExpectResultsMatchTheFields(CTarnikDlg& d, bool shown) {
  EXPECT_EQ(Text(d.m_Distance) != "", shown);
  if (!shown) {
    EXPECT_EQ(Text(d.m_Direction), "");
    return;
  }
  const PathTexts path = ComputePath(d.m_MyLong.m_value, d.m_MyLat.m_value, d.m_dTargetLong, d.m_dTargetLat);
  EXPECT_EQ(Text(d.m_Distance), path.distance);
  EXPECT_EQ(Text(d.m_Direction), path.direction);
  EXPECT_EQ(Trimmed(Text(d.m_MyLocator)), LocatorOf(d.m_MyLong.m_value, d.m_MyLat.m_value));
  EXPECT_EQ(Trimmed(Text(d.m_TargetLocator)), LocatorOf(d.m_dTargetLong, d.m_dTargetLat));
}

// A typed locator stores the centre of its subsquare. KO50FK is 30 27 30 E, 50 26 15 N; JO50AA is
// 10 02 30 E, 50 01 15 N. The expected locators below all start from these values.
const std::vector<Step> kBothLocators{{IDC_MY_LOCATOR, "KO50FK"}, {IDC_TARGET_LOCATOR, "JO50AA"}};

// A valid change on one side must not bring the results back while the other side's locator is
// invalid or incomplete. Changing one DMS field keeps the rest: 31 in My longitude degrees gives
// 31 27 30 E, and 87.5 minutes into the square at 5 minutes a letter is index 17, hence KO50RK.
TEST(EntryFlows, ResultsOnlyWhileBothLocatorEditsHoldALocator) {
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
    // Each case gets a new dialog and an emptied profile, so no position carries over from the
    // case before.
    WithDialog([&](CTarnikDlg& d) {
      Act(d, kBothLocators);
      Act(d, c.steps);
      // Compared untrimmed: the edit must still show exactly what was typed, lower case and blanks
      // included.
      EXPECT_EQ(Text(d.m_MyLocator), c.myLocator);
      EXPECT_EQ(Text(d.m_TargetLocator), c.targetLocator);
      ExpectResultsMatchTheFields(d, c.shown);
    });
  }
}

// Each button sets its pair's index and reruns its side's DMS flow; the
// button already selected changes nothing.
TEST(EntryFlows, HemisphereButtons) {
  // Index 1 is west or south. Clicking West turns 30 27 30 E into 30 27 30 W, which is 149 32 30
  // east of the 180th meridian: field H, square 4, subsquare S, so KO50FK becomes HO40SK.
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
    WithDialog([&](CTarnikDlg& d) {
      // Both locators lie north and east, so the East and North buttons are the ones already
      // selected when clicked.
      Act(d, kBothLocators);
      Act(d, {{c.id}});
      EXPECT_EQ(d.m_nMyLonHemi, c.myLon);
      EXPECT_EQ(d.m_nMyLatHemi, c.myLat);
      EXPECT_EQ(d.m_nTargetLonHemi, c.targetLon);
      EXPECT_EQ(d.m_nTargetLatHemi, c.targetLat);
      EXPECT_EQ(Text(d.m_MyLocator), c.myLocator);
      EXPECT_EQ(Text(d.m_TargetLocator), c.targetLocator);
      ExpectResultsMatchTheFields(d, true);
    });
  }
}

// A number too large for its field is out of range like 180 or 60: the side's
// locator edit and the results empty, the stored position stays.
TEST(EntryFlows, NumbersBeyondTheIntRangeAreOutOfRange) {
  const int edits[] = {IDC_MY_LON_DEG,     IDC_MY_LON_MIN,     IDC_MY_LON_SEC,     IDC_MY_LAT_DEG,
                       IDC_MY_LAT_MIN,     IDC_MY_LAT_SEC,     IDC_TARGET_LON_DEG, IDC_TARGET_LON_MIN,
                       IDC_TARGET_LON_SEC, IDC_TARGET_LAT_DEG, IDC_TARGET_LAT_MIN, IDC_TARGET_LAT_SEC};
  WithDialog([&](CTarnikDlg& d) {
    for (const int id : edits) {
      const bool mySide = id < IDC_TARGET_LON_DEG;
      for (const char* number : {"4294967296", "2147483648", "99999999999", "4294967308"}) {
        SCOPED_TRACE(std::to_string(id) + " " + number);
        Act(d, kBothLocators);
        ExpectResultsMatchTheFields(d, true);
        Act(d, {{id, number}});
        EXPECT_EQ(Text(mySide ? d.m_MyLocator : d.m_TargetLocator), "");
        EXPECT_EQ(Text(mySide ? d.m_TargetLocator : d.m_MyLocator), mySide ? "JO50AA" : "KO50FK");
        ExpectResultsMatchTheFields(d, false);
        EXPECT_DOUBLE_EQ(d.m_MyLong.m_value, 109650);
        EXPECT_DOUBLE_EQ(d.m_MyLat.m_value, 181575);
        EXPECT_DOUBLE_EQ(d.m_dTargetLong, 36150);
        EXPECT_DOUBLE_EQ(d.m_dTargetLat, 180075);
      }
    }
  });
}

// Numbers typed as people write them, on either side, with the other side's
// locator in place: the locator, the stored position and the path each entry
// gives, and the edits keep what was typed. Each row's six texts are typed in
// order after a click on East and North (or, for "all empty", after the
// edits were emptied).
TEST(EntryFlows, DmsNumbersAsTyped) {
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
      WithDialog([&](CTarnikDlg& d) {
        Act(d, {{side.otherLocator, side.otherText}});
        double& lon = side.mySide ? d.m_MyLong.m_value : d.m_dTargetLong;
        double& lat = side.mySide ? d.m_MyLat.m_value : d.m_dTargetLat;
        const bool emptyFirst = *c.locator == '\0' && *c.texts[0] == '\0';
        if (emptyFirst)
          for (const int id : side.edits) Act(d, {{id, ""}});
        const Position before{lon, lat};
        Act(d, {{side.east}, {side.north}});
        for (int i = 0; i < 6; ++i) Act(d, {{side.edits[i], c.texts[i]}});
        for (int i = 0; i < 6; ++i) EXPECT_EQ(Text(*d.GetDlgItem(side.edits[i])), c.texts[i]);
        EXPECT_EQ(Text(*d.GetDlgItem(side.locator)), c.locator);
        const Position stored = *c.locator ? c.stored : before;
        EXPECT_EQ(lon, stored.lon);
        EXPECT_EQ(lat, stored.lat);
        if (*c.locator == '\0') {
          ExpectResultsMatchTheFields(d, false);
          // The click on an empty side chose the hemisphere and nothing else.
          if (emptyFirst) {
            EXPECT_EQ((side.mySide ? d.m_nMyLonHemi : d.m_nTargetLonHemi), 0);
          }
          return;
        }
        const PathTexts path =
            ComputePath(d.m_MyLong.m_value, d.m_MyLat.m_value, d.m_dTargetLong, d.m_dTargetLat);
        EXPECT_FALSE(path.distance.empty());
        EXPECT_EQ(Text(d.m_Distance), path.distance);
        EXPECT_EQ(Text(d.m_Direction), path.direction);
      });
    }
  }
}

// The first report: every target edit empty, a click on West gave
// JJ00AA and a path to a place nobody entered.
TEST(EntryFlows, AHemisphereClickOnAnEmptySideGivesNoPosition) {
  WithDialog([&](CTarnikDlg& d) {
    Act(d, {{IDC_MY_LOCATOR, "KO85UR"}, {IDC_TARGET_WEST}, {IDC_TARGET_SOUTH}});
    EXPECT_EQ(Text(d.m_TargetLocator), "");
    EXPECT_EQ(d.m_nTargetLonHemi, 1);
    EXPECT_EQ(d.m_nTargetLatHemi, 1);
    ExpectResultsMatchTheFields(d, false);
    // A blank typed into one edit is still an empty side.
    Act(d, {{IDC_TARGET_LAT_SEC, " "}});
    EXPECT_EQ(Text(d.m_TargetLocator), "");
    ExpectResultsMatchTheFields(d, false);
  });
}

// Over random pairs through the dialog: the miles are the kilometres shown
// over 1.609344, in the kilometres' format.
TEST(EntryFlows, MilesAreTheKilometresInStatuteMiles) {
  std::mt19937 random(1609344);
  std::uniform_int_distribution<int> field(0, 17), digit(0, 9), letter(0, 23);
  const auto randomLocator = [&] {
    return std::string{static_cast<char>('A' + field(random)),  static_cast<char>('A' + field(random)),
                       static_cast<char>('0' + digit(random)),  static_cast<char>('0' + digit(random)),
                       static_cast<char>('A' + letter(random)), static_cast<char>('A' + letter(random))};
  };
  WithDialog([&](CTarnikDlg& d) {
    for (int i = 0; i < 300; ++i) {
      const std::string my = randomLocator();
      std::string target = randomLocator();
      if (i % 3 == 1) target = my.substr(0, 4) + target.substr(4);  // a few km: decimals
      Act(d, {{IDC_MY_LOCATOR, my.c_str()}, {IDC_TARGET_LOCATOR, target.c_str()}});
      const double km =
          ShortPathFigures(d.m_MyLong.m_value, d.m_MyLat.m_value, d.m_dTargetLong, d.m_dTargetLat).kilometres;
      const int decimals = km > 100 ? 0 : km > 10 ? 1 : km > 1 ? 2 : 3;
      char expected[96];
      std::snprintf(expected, sizeof expected, "%.*f km (%.*f miles)", decimals, km, decimals, km / 1.609344);
      ASSERT_EQ(Text(d.m_Distance), expected) << my << " " << target;
    }
  });
}

}  // namespace
