// The interpreter's changes moved into the dialog's members and status lines.
#include "dialog_fixture.h"

#include <gtest/gtest.h>

namespace {

const std::string kGll = "$GPGLL,5030.5000,N,03712.2500,E,101530,A*2F";
const std::string kGga = "$GNGGA,235959.00,3345.1200,S,15112.6000,W,1,07,1.0,12.5,M,,M,,*50";
const std::string kGsv = "$GPGSV,1,1,03,05,40,083,30,07,40,083,31,09,40,083,00*4F";

void Tick(CTarnikDlg& d) { d.SendMessage(WM_TIMER, 1, 0); }

TEST(DialogGps, FixesMoveIntoTheMembers) {
  WithDialog([](CTarnikDlg& d) {
    SpendFirstLine(d);
    Feed(d, kGll);
    EXPECT_DOUBLE_EQ(d.m_MyLat.m_value, 181830);
    EXPECT_DOUBLE_EQ(d.m_MyLong.m_value, 133935);
    EXPECT_STREQ(d.m_strUtc, "UTC: 10:15:30");
    EXPECT_EQ(d.m_nFixAge, 5);
    EXPECT_TRUE(d.m_bNewFix);

    Feed(d, kGga);
    EXPECT_DOUBLE_EQ(d.m_MyLat.m_value, -121507.2);
    EXPECT_DOUBLE_EQ(d.m_MyLong.m_value, -544356);
    EXPECT_DOUBLE_EQ(d.m_dAltitude, 12.5);
    EXPECT_EQ(d.m_nSats, 7);
    EXPECT_STREQ(d.m_strUtc, "UTC: 23:59:59");

    // A GLL carries neither altitude nor satellites; a GGA without a fix
    // leaves everything as it was.
    Feed(d, kGll);
    d.m_bNewFix = FALSE;
    Feed(d, "$GPGGA,000001,0000.0000,N,00000.0000,E,0,00,99.9,0.0,M,,M,,*65");
    EXPECT_FALSE(d.m_bNewFix);
    EXPECT_DOUBLE_EQ(d.m_MyLat.m_value, 181830);
    EXPECT_DOUBLE_EQ(d.m_dAltitude, 12.5);
    EXPECT_EQ(d.m_nSats, 7);
  });
}

TEST(DialogGps, FixLineWhileFreshThenSatellitesHeard) {
  WithDialog([](CTarnikDlg& d) {
    SpendFirstLine(d);
    Feed(d, kGsv);
    EXPECT_EQ(d.m_nSatCount, 2);
    EXPECT_EQ(Text(d.m_FixText), "only 2 sats");
    Feed(d, kGga);
    Tick(d);
    EXPECT_FALSE(d.m_bNewFix);
    EXPECT_EQ(Text(d.m_FixText), "h=12m   (7 sats)");
    EXPECT_EQ(Text(d.m_UtcText), "UTC: 23:59:59");
    EXPECT_EQ(Text(d.m_MyLocator), "BF46JF");
    for (int tick = 0; tick < 3; ++tick) {
      Feed(d, kGsv);
      Tick(d);
    }
    EXPECT_EQ(Text(d.m_FixText), "h=12m   (7 sats)");
    EXPECT_EQ(d.m_nFixAge, 1);
    // Stale: with no port open the tick itself writes nothing, a GSV sequence does.
    Tick(d);
    EXPECT_EQ(d.m_nFixAge, 0);
    EXPECT_EQ(Text(d.m_FixText), "h=12m   (7 sats)");
    Feed(d, kGsv);
    EXPECT_EQ(Text(d.m_FixText), "only 2 sats");
    EXPECT_EQ(Text(d.m_UtcText), "UTC: 23:59:59");
  });
}

}  // namespace
