// Satellites heard from GSV sequences, and the fix's freshness over ticks.
#include "nmea_lines.h"

#include <gtest/gtest.h>

namespace {

const std::string kGga = Sentence("GNGGA,101530,5030.5000,N,03712.2500,E,1,17,0.6,120.0,M,,M,,");

int Heard(CNmeaInterpreter& gps, std::initializer_list<const char*> bodies) {
  for (const char* body : bodies) gps.InterpretLine(Sentence(body), false);
  return gps.State().m_nSatsHeard;
}

TEST(SatellitesHeard, DistinctPerConstellationOverSignals) {
  CNmeaInterpreter gps = Started();
  // GPS on L1 (signal 1) in two sentences, the last with two blocks left out;
  // "00" and an empty value are satellites not tracked.
  EXPECT_EQ(Heard(gps, {"GPGSV,2,1,08,01,40,083,46,02,17,308,41,12,07,344,39,14,22,228,45,1"}), 0);
  EXPECT_EQ(Heard(gps, {"GPGSV,2,2,08,15,10,100,00,19,30,150,33,1"}), 5);
  // L5 (signal 8) hears 1 and 12 again and 24 anew.
  EXPECT_EQ(Heard(gps, {"GPGSV,1,1,03,01,40,083,40,12,07,344,30,24,50,100,20,8"}), 6);
  // GLONASS numbers may meet GPS numbers of other receivers: kept apart.
  EXPECT_EQ(Heard(gps, {"GLGSV,1,1,03,01,30,100,30,66,20,200,,67,10,10,15,1"}), 8);
  EXPECT_EQ(Heard(gps, {"GAGSV,1,1,00,7"}), 8);
  // A newer sequence of a signal replaces its older one.
  EXPECT_EQ(Heard(gps, {"GLGSV,1,1,00,1"}), 6);
}

TEST(SatellitesHeard, SequencesWithoutSignalIdsAndBrokenSequences) {
  CNmeaInterpreter gps = Started();
  EXPECT_EQ(Heard(gps, {"GPGSV,3,1,12,05,40,083,30,07,40,083,00,09,40,083,12,11,40,083,",
                        "GPGSV,3,2,12,13,40,083,41,15,40,083,,17,40,083,,19,40,083,",
                        "GPGSV,3,3,12,21,40,083,22,23,40,083,,25,40,083,,27,40,083,"}),
            4);
  // A lost middle sentence spoils its sequence; the last complete one stands.
  EXPECT_EQ(Heard(gps, {"GPGSV,3,1,12,05,40,083,30,07,40,083,31,09,40,083,12,11,40,083,32",
                        "GPGSV,3,3,12,21,40,083,22,23,40,083,,25,40,083,,27,40,083,"}),
            4);
  // So does a sequence that did not begin with its first sentence.
  EXPECT_EQ(Heard(gps, {"GPGSV,1,2,04,05,40,083,30"}), 4);
  EXPECT_EQ(Heard(gps, {"GPGSV,1,1,01,05,40,083,30"}), 1);
}

TEST(Freshness, FixTurnsStaleAtTheFifthTickWithoutOne) {
  CNmeaInterpreter gps = Started();
  gps.InterpretLine(kGga, false);
  for (int age = 4; age >= 1; --age) {
    EXPECT_FALSE(gps.Tick().bStaleText);
    EXPECT_EQ(gps.State().m_nFixAge, age);
  }
  EXPECT_TRUE(gps.Tick().bStaleText);
  EXPECT_EQ(gps.State().m_nFixAge, 0);
  EXPECT_FALSE(gps.Tick().bStaleText);
  // Stale: each complete GSV sequence brings the text, other sentences do not.
  EXPECT_FALSE(
      gps.InterpretLine(Sentence("GPGSV,2,1,05,05,40,083,30,07,40,083,31,09,40,083,12,11,40,083,32"), false)
          .bStaleText);
  EXPECT_TRUE(gps.InterpretLine(Sentence("GPGSV,2,2,05,13,40,083,41"), false).bStaleText);
  EXPECT_EQ(gps.State().m_nSatsHeard, 5);
  EXPECT_EQ(gps.State().m_nSatsInUse, 17);
  EXPECT_EQ(gps.InterpretLine(kGga, false).bStaleText, false);
  EXPECT_EQ(gps.State().m_nFixAge, 5);
}

TEST(Freshness, ManySatelliteSentencesAFixEachTickNeverStale) {
  // A multi-constellation receiver's epoch: fix first, then many GSV sentences.
  const std::string epoch[] = {
      kGga,
      Sentence("GPGSV,3,1,12,05,40,083,30,07,40,083,31,09,40,083,12,11,40,083,32,1"),
      Sentence("GPGSV,3,2,12,13,40,083,41,15,40,083,,17,40,083,,19,40,083,,1"),
      Sentence("GPGSV,3,3,12,21,40,083,22,23,40,083,,25,40,083,,27,40,083,,1"),
      Sentence("GLGSV,2,1,05,65,40,083,30,66,40,083,31,67,40,083,12,68,40,083,32,1"),
      Sentence("GLGSV,2,2,05,69,40,083,30,1"),
      Sentence("GAGSV,1,1,02,02,40,083,30,03,40,083,31,7"),
      Sentence("GBGSV,1,1,01,11,40,083,30,1"),
  };
  CNmeaInterpreter gps = Started();
  for (int tick = 0; tick < 10; ++tick) {
    EXPECT_FALSE(gps.Tick().bStaleText) << tick;
    for (const std::string& line : epoch) EXPECT_FALSE(gps.InterpretLine(line, false).bStaleText) << line;
    EXPECT_EQ(gps.State().m_nFixAge, 5);
  }
  EXPECT_EQ(gps.State().m_nSatsHeard, 14);
  EXPECT_EQ(gps.State().m_nSatsInUse, 17);
}

}  // namespace
