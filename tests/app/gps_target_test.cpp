// The receiver's destination waypoint as the target, while "Use GPS target" is on.
#include "dialog_fixture.h"

#include "res/resource.h"

#include <gtest/gtest.h>

namespace {

const std::string kRmb = "$GPRMB,A,0.66,L,003,004,4917.24,N,12309.57,W,001.3,052.5,000.5,V*20";

std::vector<std::string> TargetDms(const CTarnikDlg& d) {
  return {Text(d.m_TargetLonDeg), Text(d.m_TargetLonMin), Text(d.m_TargetLonSec),
          Text(d.m_TargetLatDeg), Text(d.m_TargetLatMin), Text(d.m_TargetLatSec)};
}

void UseGpsTarget(CTarnikDlg& d) {
  d.m_bUseGpsTarget = TRUE;
  d.UpdateData(FALSE);
}

TEST(GpsTarget, RmbIsIgnoredWhileUseGpsTargetIsOff) {
  WithDialog([](CTarnikDlg& d) {
    SpendFirstLine(d);
    Feed(d, kRmb);
    EXPECT_FALSE(d.m_bTargetSet);
    EXPECT_EQ(TargetDms(d), std::vector<std::string>(6, ""));
    EXPECT_EQ(Text(d.m_Distance), "");
  });
}

TEST(GpsTarget, RmbWaypointBecomesTheTarget) {
  WithDialog([](CTarnikDlg& d) {
    UseGpsTarget(d);
    SpendFirstLine(d);
    Feed(d, kRmb);
    EXPECT_EQ(TargetDms(d), (std::vector<std::string>{"123", "9", "34", "49", "17", "14"}));
    EXPECT_EQ(d.m_nTargetLonHemi, 1);
    EXPECT_EQ(d.m_nTargetLatHemi, 0);
    EXPECT_EQ(Text(d.m_TargetLocator), "CN89KG");
    // Carried through the target DMS flow: stored in whole seconds.
    EXPECT_DOUBLE_EQ(d.m_dTargetLong, -443374);
    EXPECT_DOUBLE_EQ(d.m_dTargetLat, 177434);
    // My QTH's locator edit holds JJ00AA from the start, so the path shows.
    EXPECT_NE(Text(d.m_Distance), "");
    EXPECT_NE(Text(d.m_Direction), "");
    // An RMB without an active waypoint changes nothing.
    Feed(d, "$GPRMB,V,,,,,,,,,,,,A,S*0E");
    EXPECT_EQ(Text(d.m_TargetLocator), "CN89KG");
  });
}

TEST(GpsTarget, ZeroShowsWestAndSouth) {
  WithDialog([](CTarnikDlg& d) {
    UseGpsTarget(d);
    SpendFirstLine(d);
    Feed(d, "$GPRMB,A,,,,,0000.000,N,00000.000,E,,,,V*4A");
    EXPECT_EQ(d.m_nTargetLonHemi, 1);
    EXPECT_EQ(d.m_nTargetLatHemi, 1);
    EXPECT_EQ(TargetDms(d), std::vector<std::string>(6, "0"));
    EXPECT_EQ(Text(d.m_TargetLocator), "JJ00AA");
  });
}

TEST(GpsTarget, HemisphereFromTheUnroundedValue) {
  WithDialog([](CTarnikDlg& d) {
    d.m_dTargetLong = -0.5;
    d.m_dTargetLat = 0.3;
    d.m_bTargetSet = true;
    d.ShowGpsTarget();
    EXPECT_EQ(TargetDms(d), (std::vector<std::string>{"0", "0", "1", "0", "0", "0"}));
    EXPECT_EQ(d.m_nTargetLonHemi, 1);
    EXPECT_EQ(d.m_nTargetLatHemi, 0);
    EXPECT_DOUBLE_EQ(d.m_dTargetLong, -1);
    EXPECT_DOUBLE_EQ(d.m_dTargetLat, 0);
  });
}

}  // namespace
