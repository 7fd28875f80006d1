// The receiver's lines through the model: fixes move My QTH and fill the
// fix and UTC lines, RMB gives the target while "Use GPS target" is on,
// GSV counts the satellites, and the lines say why a port gives nothing.
#include "app/tarnik_model.h"
#include "memory_store.h"

#include "res/resource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string kGll = "$GPGLL,5030.5000,N,03712.2500,E,101530,A*2F";
const std::string kGga = "$GNGGA,235959.00,3345.1200,S,15112.6000,W,1,07,1.0,12.5,M,,M,,*50";
const std::string kGsv = "$GPGSV,1,1,03,05,40,083,30,07,40,083,31,09,40,083,00*4F";
const std::string kRmb = "$GPRMB,A,0.66,L,003,004,4917.24,N,12309.57,W,001.3,052.5,000.5,V*20";

struct Model {
  Model() {
    model.Load();
    model.Start();
    model.SpendFirstLine();
    model.Lines().TakeWrites();
  }
  CMemoryStore store;
  CTarnikModel model{store};
};

SLineWrite Fix(const char* text, unsigned id = 0) { return {EStatusLine::Fix, id, text}; }
SLineWrite Utc(const char* text) { return {EStatusLine::Utc, 0, text}; }

// A tick of a chosen port that received `bytes`, which Pending counted.
SReceiverStatus Receiving(const std::string& bytes) { return {true, static_cast<int>(bytes.size()), true}; }

std::vector<std::string> Dms(const CQthSide& side) {
  std::vector<std::string> texts;
  for (int field = 0; field < kDmsFields; ++field) texts.push_back(side.Dms(field));
  return texts;
}

TEST(ReceiverModel, AFixMovesMyQthAtTheTickAndFillsTheFixLines) {
  Model m;
  m.model.InterpretLine(kGll, false);
  EXPECT_DOUBLE_EQ(m.model.Gps().State().m_dLat, 181830);
  EXPECT_DOUBLE_EQ(m.model.Gps().State().m_dLong, 133935);
  EXPECT_TRUE(m.model.Lines().NewFix());
  m.model.InterpretLine(kGga, false);
  EXPECT_DOUBLE_EQ(m.model.Gps().State().m_dLat, -121507.2);
  m.model.Tick({}, "", false);
  EXPECT_FALSE(m.model.Lines().NewFix());
  // Shown in the DMS texts and read back from them: whole seconds.
  EXPECT_DOUBLE_EQ(m.model.Entry().MyQth().lat, -121507);
  EXPECT_DOUBLE_EQ(m.model.Entry().MyQth().lon, -544356);
  EXPECT_EQ(m.model.Entry().Side(ESide::My).Locator(), "BF46JF");
  EXPECT_EQ(m.model.Lines().TakeWrites(),
            (std::vector<SLineWrite>{Fix("h=12m   (7 sats)"), Utc("UTC: 23:59:59")}));

  // A GGA without a fix leaves everything as it was.
  m.model.InterpretLine("$GPGGA,000001,0000.0000,N,00000.0000,E,0,00,99.9,0.0,M,,M,,*65", false);
  EXPECT_FALSE(m.model.Lines().NewFix());
  // A GLL carries neither altitude nor satellites.
  const std::string gll = kGll + "\r\n";
  m.model.Tick(Receiving(gll), gll, false);
  EXPECT_EQ(m.model.Entry().Side(ESide::My).Locator(), "KO80OM");
  EXPECT_EQ(m.model.Lines().TakeWrites(),
            (std::vector<SLineWrite>{Fix("h=12m   (7 sats)"), Utc("UTC: 10:15:30")}));
}

TEST(ReceiverModel, APortOpenedDropsTheLastPortsUnfinishedLine) {
  Model m;
  const std::string cut = kGga.substr(0, 20);
  m.model.Tick(Receiving(cut), cut, false);
  m.model.OpenPort();
  const std::string gll = kGll + "\r\n";
  m.model.Tick(Receiving(gll), gll, false);
  EXPECT_EQ(m.model.Entry().Side(ESide::My).Locator(), "KO80OM");
}

TEST(ReceiverModel, FixLineWhileFreshThenSatellitesHeard) {
  Model m;
  m.model.InterpretLine(kGsv, false);
  EXPECT_EQ(m.model.Lines().TakeWrites(), std::vector<SLineWrite>{Fix("only 2 sats")});
  m.model.InterpretLine(kGga, false);
  m.model.Tick({}, "", false);
  EXPECT_EQ(m.model.Lines().TakeWrites(),
            (std::vector<SLineWrite>{Fix("h=12m   (7 sats)"), Utc("UTC: 23:59:59")}));
  for (int tick = 0; tick < 3; ++tick) {
    m.model.InterpretLine(kGsv, false);
    m.model.Tick({}, "", false);
  }
  EXPECT_EQ(m.model.Lines().TakeWrites(), std::vector<SLineWrite>{});
  EXPECT_EQ(m.model.Gps().State().m_nFixAge, 1);
  // Stale: with no port chosen the tick itself writes nothing, a GSV sequence does.
  m.model.Tick({}, "", false);
  EXPECT_EQ(m.model.Gps().State().m_nFixAge, 0);
  EXPECT_EQ(m.model.Lines().TakeWrites(), std::vector<SLineWrite>{});
  m.model.InterpretLine(kGsv, false);
  EXPECT_EQ(m.model.Lines().TakeWrites(), std::vector<SLineWrite>{Fix("only 2 sats")});
  // A locator typed for My QTH shows the lines of a fresh fix only.
  m.model.TypeLocator(ESide::My, "KO85UR");
  EXPECT_EQ(m.model.Lines().TakeWrites(), std::vector<SLineWrite>{});
}

TEST(ReceiverModel, RmbIsIgnoredWhileUseGpsTargetIsOff) {
  Model m;
  m.model.InterpretLine(kRmb, false);
  EXPECT_FALSE(m.model.Entry().TargetQth());
  EXPECT_EQ(Dms(m.model.Entry().Side(ESide::Target)), std::vector<std::string>(6, ""));
  EXPECT_EQ(m.model.Entry().Distance(), "");
}

TEST(ReceiverModel, RmbWaypointBecomesTheTarget) {
  Model m;
  m.model.InterpretLine(kRmb, true);
  const CQthSide& target = m.model.Entry().Side(ESide::Target);
  EXPECT_EQ(Dms(target), (std::vector<std::string>{"123", "9", "34", "49", "17", "14"}));
  EXPECT_EQ(target.LonHemisphere(), 1);
  EXPECT_EQ(target.LatHemisphere(), 0);
  EXPECT_EQ(target.Locator(), "CN89KG");
  // Read back from the DMS texts: stored in whole seconds.
  ASSERT_TRUE(m.model.Entry().TargetQth());
  EXPECT_DOUBLE_EQ(m.model.Entry().TargetQth()->lon, -443374);
  EXPECT_DOUBLE_EQ(m.model.Entry().TargetQth()->lat, 177434);
  // My QTH's locator holds JJ00AA from the start, so the path shows.
  EXPECT_NE(m.model.Entry().Distance(), "");
  EXPECT_NE(m.model.Entry().Direction(), "");
  // An RMB without an active waypoint changes nothing.
  m.model.InterpretLine("$GPRMB,V,,,,,,,,,,,,A,S*0E", true);
  EXPECT_EQ(target.Locator(), "CN89KG");
}

TEST(ReceiverModel, WaypointHemispheres) {
  const struct {
    const char* name;
    Position waypoint;
    std::vector<std::string> dms;
    int lonHemi, latHemi;
    const char* locator;
    Position stored;
  } cases[] = {
      {"zero shows West and South", {0, 0}, std::vector<std::string>(6, "0"), 1, 1, "JJ00AA", {0, 0}},
      {"hemisphere from the unrounded value",
       {-0.5, 0.3},
       {"0", "0", "1", "0", "0", "0"},
       1,
       0,
       "IJ90XA",
       {-1, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CQthEntry entry;
    entry.ShowGpsTarget(c.waypoint);
    const CQthSide& target = entry.Side(ESide::Target);
    EXPECT_EQ(Dms(target), c.dms);
    EXPECT_EQ(target.LonHemisphere(), c.lonHemi);
    EXPECT_EQ(target.LatHemisphere(), c.latHemi);
    EXPECT_EQ(target.Locator(), c.locator);
    ASSERT_TRUE(entry.TargetQth());
    EXPECT_DOUBLE_EQ(entry.TargetQth()->lon, c.stored.lon);
    EXPECT_DOUBLE_EQ(entry.TargetQth()->lat, c.stored.lat);
  }
}

// The fix line as the chosen port's reader comes and goes, tick by tick.
TEST(ReceiverModel, WhatTheFixLineSaysOfThePort) {
  const SReceiverStatus silent{true, 0, true};
  const SReceiverStatus missing{true, 0, false, EPortFailure::NoDevice};
  const SReceiverStatus refused{true, 0, false, EPortFailure::NoPermission};
  const SReceiverStatus bytes{true, 12, true};
  const struct {
    SReceiverStatus status;
    std::vector<SLineWrite> writes;
  } ticks[] = {
      {silent, {}},
      {silent, {}},
      {silent, {}},
      {silent, {}},
      {silent, {Fix("", IDS_PORT_NO_DATA)}},
      {silent, {}},
      {bytes, {Fix("")}},
      {bytes, {}},
      {missing, {Fix("", IDS_PORT_NO_DEVICE)}},
      {missing, {}},
      {refused, {Fix("", IDS_PORT_NO_PERMISSION)}},
      {silent, {Fix("")}},
      {{}, {}},
  };
  Model m;
  m.model.Lines().OpenPort();
  int tick = 0;
  for (const auto& t : ticks) {
    SCOPED_TRACE(tick++);
    m.model.Tick(t.status, "", false);
    EXPECT_EQ(m.model.Lines().TakeWrites(), t.writes);
  }
}

}  // namespace
