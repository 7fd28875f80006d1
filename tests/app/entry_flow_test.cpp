// Typing and clicking through the entry flows: the results always belong to
// the positions that both locator edits show.
#include "dialog_fixture.h"

#include "locator/locator.h"
#include "locator/path.h"
#include "res/resource.h"

#include <gtest/gtest.h>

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
  // Distance and direction must be both present or both empty. Without results the check stops
  // here, because an edit may then hold text that names no position.
  EXPECT_EQ(Text(d.m_Distance) != "", shown);
  if (!shown) {
    EXPECT_EQ(Text(d.m_Direction), "");
    return;
  }
  // Computed afresh from the stored positions, so results left over from an earlier position are
  // caught.
  const PathTexts path =
      ComputePath(d.m_MyLong.m_dValue, d.m_MyLat.m_dValue, d.m_dTargetLong, d.m_dTargetLat);
  EXPECT_EQ(Text(d.m_Distance), path.distance);
  EXPECT_EQ(Text(d.m_Direction), path.direction);
  EXPECT_EQ(Trimmed(Text(d.m_MyLocator)), LocatorOf(d.m_MyLong.m_dValue, d.m_MyLat.m_dValue));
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
      // Holds for the edits listed above only: the target hemisphere buttons have ids below
      // IDC_TARGET_LON_DEG too.
      const bool mySide = id < IDC_TARGET_LON_DEG;
      // Cut to 32 bits, 4294967296 would become 0 and 4294967308 would become 12, both acceptable
      // in every field; 2147483648 is one more than the largest int.
      for (const char* number : {"4294967296", "2147483648", "99999999999", "4294967308"}) {
        SCOPED_TRACE(std::to_string(id) + " " + number);
        // One dialog serves every round, so typing both locators again restores what the previous
        // number emptied.
        Act(d, kBothLocators);
        ExpectResultsMatchTheFields(d, true);
        Act(d, {{id, number}});
        EXPECT_EQ(Text(mySide ? d.m_MyLocator : d.m_TargetLocator), "");
        // The side that was not edited keeps its locator.
        EXPECT_EQ(Text(mySide ? d.m_TargetLocator : d.m_MyLocator), mySide ? "JO50AA" : "KO50FK");
        ExpectResultsMatchTheFields(d, false);
        // The subsquare centres in arc seconds: 30 27 30 is 108000 + 1620 + 30 = 109650, and 10 02
        // 30 is 36000 + 120 + 30 = 36150. A number taken as 0 or 12 would have moved one of the
        // four values.
        EXPECT_DOUBLE_EQ(d.m_MyLong.m_dValue, 109650);
        EXPECT_DOUBLE_EQ(d.m_MyLat.m_dValue, 181575);
        EXPECT_DOUBLE_EQ(d.m_dTargetLong, 36150);
        EXPECT_DOUBLE_EQ(d.m_dTargetLat, 180075);
      }
    }
  });
}

}  // namespace
