// Fix and target sentences through the interpreter alone.
#include "nmea_lines.h"

#include "comma_locale.h"

#include <clocale>
#include <gtest/gtest.h>

namespace {

// 50 degrees 30.5 minutes north is 50 * 3600 + 30.5 * 60 = 181830 seconds of arc, and 37 degrees
// 12.25 minutes east is 133935; the tests below expect these numbers.
const std::string kGll = Sentence("GPGLL,5030.5000,N,03712.2500,E,101530,A");

// A line and the state expected after it. Coordinates are in seconds of arc, negative for south
// and west, with the longitude first although the sentences give the latitude first.
struct FixCase {
  std::string line;
  double lon, lat, altitude;
  int sats;
  const char* utc;
};

// Each fix sentence from a state that already holds altitude 7 and 3 satellites,
// so that the ones that give neither are seen to keep them.
TEST(NmeaInterpreter, FixSentencesStoreWhatTheyCarry) {
  // The last two rows show that only a capital N or E makes a coordinate positive: an empty or
  // lower-case letter gives a negative one. The five digits of 10153 are too few for a time, so
  // the earlier time stays, while 101530.123 is read without its fraction.
  const FixCase cases[] = {
      {kGll, 133935, 181830, 7, 3, "UTC: 10:15:30"},
      {Sentence("GPGGA,235959.00,3345.1200,S,15112.6000,W,1,07,1.0,12.5,M,,M,,"), -544356, -121507.2, 12.5, 7,
       "UTC: 23:59:59"},
      {Sentence("GNRMC,083559.00,A,4717.11437,N,00833.91522,E,0.004,77.52,091202,,,A"), 30834.9132,
       170226.8622, 7, 3, "UTC: 08:35:59"},
      {Sentence("GNGNS,112257.00,3844.24011,N,00908.43828,W,AAN,12,0.8,35.2,48.1,,,V"), -32906.2968,
       139454.4066, 35.2, 12, "UTC: 11:22:57"},
      // A GLL of the time before the status field, and times too short to use.
      {Sentence("GPGLL,5030.5000,S,03712.2500,W"), -133935, -181830, 7, 3, "UTC: 00:00:01"},
      {Sentence("GPGLL,5030.5000,,03712.2500,,10153,A"), -133935, -181830, 7, 3, "UTC: 00:00:01"},
      {Sentence("GPGLL,5030.5000,n,03712.2500,e,101530.123,A"), -133935, -181830, 7, 3, "UTC: 10:15:30"},
  };
  for (const FixCase& c : cases) {
    CNmeaInterpreter gps = Started();
    // Besides altitude and satellites this sets the time 00:00:01, which the rows without a usable
    // time are expected to keep.
    gps.InterpretLine(Sentence("GPGGA,000001,0000.0000,N,00000.0000,E,1,03,1.0,7,M,,M,,"), false);
    const GpsChanges changes = gps.InterpretLine(c.line, false);
    const CGpsState& s = gps.State();
    EXPECT_TRUE(changes.bFix) << c.line;
    // Compared with a tolerance, because fractions of minutes such as 17.11437 have no exact
    // binary value.
    EXPECT_NEAR(s.m_dLong, c.lon, 1e-6) << c.line;
    EXPECT_NEAR(s.m_dLat, c.lat, 1e-6) << c.line;
    EXPECT_DOUBLE_EQ(s.m_dAltitude, c.altitude) << c.line;
    EXPECT_EQ(s.m_nSatsInUse, c.sats) << c.line;
    EXPECT_EQ(s.m_strUtc, c.utc) << c.line;
    EXPECT_EQ(s.m_nFixAge, 5) << c.line;
  }
}

TEST(NmeaInterpreter, EveryTalkerButProprietaryAndAis) {
  // Begins with the sentence type, so that a talker can be put straight before it: "GP" gives
  // "GPGGA,101530" and so on.
  const std::string body = "GGA,101530,5030.5000,N,03712.2500,E,1,07,1.0,12.5,M,,M,,";
  for (const char* talker : {"GP", "GN", "GL", "GA", "GB", "BD", "GQ", "QZ", "GI", "IN", "EC"}) {
    CNmeaInterpreter gps = Started();
    EXPECT_TRUE(gps.InterpretLine(Sentence(talker + body), false).bFix) << talker;
  }
  // After the proprietary and AIS lines come one without its "$", one with a talker in small
  // letters and one with a digit in the talker.
  const std::string others[] = {
      Sentence("PGGGA" + body.substr(3)),   // proprietary, whatever follows
      "!AIGGA" + Sentence(body).substr(3),  // AIS framing
      Sentence("GPGGA" + body.substr(3)).substr(1), Sentence("gpGGA" + body.substr(3)),
      Sentence("G1GGA" + body.substr(3)),
  };
  for (const std::string& line : others) {
    CNmeaInterpreter gps = Started();
    EXPECT_FALSE(gps.InterpretLine(line, false).bFix) << line;
    // An age of 0 in a new interpreter means that no fix was ever taken.
    EXPECT_EQ(gps.State().m_nFixAge, 0) << line;
  }
}

TEST(NmeaInterpreter, SentencesThatSayNoFixOrAreDamagedChangeNothing) {
  // In the checksum group, substr(0, 41) keeps the star but neither digit, the added "0" makes
  // three digits, and replace turns 4809 into 4807 while the old checksum stays.
  const std::string lines[] = {
      // What receivers send before or after a fix.
      Sentence("GPGGA,000345,0000.0000,N,00000.0000,E,0,00,99.9,0.0,M,,M,,"),
      Sentence("GPGGA,000345,4809.0000,N,01135.0000,E,,00,99.9,0.0,M,,M,,"),
      Sentence("GPGGA,000345,4809.0000,N,01135.0000,E,8,09,2.0,695.7,M,51.6,M,,"),  // demo mode
      Sentence("GPGGA,000345,4809.0000,N,01135.0000,E"),
      Sentence("GPGLL,4809.0000,N,01135.0000,E,000345,V,N"),
      Sentence("GNRMC,000345,V,8960.000000,N,00000.000000,E,0.0,0.0,080428,,,N"),
      Sentence("GNGNS,000345,4809.0000,N,01135.0000,E,NNN,00,99.9,500,48,,,V"),
      Sentence("GNGNS,000345,4809.0000,N,01135.0000,E,,00,99.9,500,48,,,V"),
      Sentence("GNGNS,000345,4809.0000,N,01135.0000,E,SN,09,2.0,500,48,,,V"),
      Sentence("GPGGA,,,,,,0,,,,,,,,"),
      Sentence("GPGLL,,,,,,V,N"),
      // Coordinates too short to read, malformed, or off the globe.
      Sentence("GPGGA,235959,33,S,15112.6,W,1,07,1.0,12.5"),
      Sentence("GPGLL,5030.5,N,037,E,101530,A"),
      Sentence("GPGGA,000345,8960.0000,N,01135.0000,E,1,05,1.0,500,M,,M,,"),
      Sentence("GPGGA,000345,4809.0000,N,18100.0000,E,1,05,1.0,500,M,,M,,"),
      Sentence("GPGGA,000345,4809.0000,N,011-5.0000,E,1,05,1.0,500,M,,M,,"),
      Sentence("GPGGA,000345,4809.0000,N,0A135.0000,E,1,05,1.0,500,M,,M,,"),
      // Checksums present and wrong, or not two hex digits.
      "$GPGLL,4809.0000,N,01135.0000,E,000345,A*00",
      Sentence("GPGLL,4809.0000,N,01135.0000,E,000345,A").substr(0, 41),
      Sentence("GPGLL,4809.0000,N,01135.0000,E,000345,A") + "0",
      Sentence("GPGLL,4809.0000,N,01135.0000,E,000345,A").replace(10, 1, "7"),
  };
  for (const std::string& line : lines) {
    CNmeaInterpreter gps = Started();
    gps.InterpretLine(kGll, false);
    // Lowers the age from 5 to 4. An accepted fix would set it back to 5, so the age check below
    // also catches a line that was wrongly taken; without the tick both outcomes would look alike.
    gps.Tick();
    EXPECT_FALSE(gps.InterpretLine(line, false).bFix) << line;
    const CGpsState& s = gps.State();
    EXPECT_DOUBLE_EQ(s.m_dLat, 181830) << line;
    EXPECT_DOUBLE_EQ(s.m_dLong, 133935) << line;
    // The starting value, as the GLL before it carries no altitude.
    EXPECT_DOUBLE_EQ(s.m_dAltitude, 0) << line;
    EXPECT_EQ(s.m_strUtc, "UTC: 10:15:30") << line;
    EXPECT_EQ(s.m_nFixAge, 4) << line;
  }
}

TEST(NmeaInterpreter, ChecksumAbsentOrInEitherCaseIsRead) {
  const std::string lower = kGll.substr(0, kGll.size() - 1) + "f";  // its checksum is 2F
  // A checksum is compared only when the line has one; the first of these has none and still gives
  // a fix.
  for (const std::string& line : {std::string("$GPGLL,5030.5000,N,03712.2500,E,101530,A"), kGll, lower}) {
    CNmeaInterpreter gps = Started();
    EXPECT_TRUE(gps.InterpretLine(line, false).bFix) << line;
  }
}

TEST(NmeaInterpreter, FirstLineOfTheRunIsDroppedEvenWhenValid) {
  // Built directly and not with Started, which would already have spent the first line. The
  // dropped line still counts in m_nLines.
  CNmeaInterpreter gps;
  EXPECT_FALSE(gps.InterpretLine(kGll, false).bFix);
  EXPECT_EQ(gps.State().m_nLines, 1);
  EXPECT_TRUE(gps.InterpretLine(kGll, false).bFix);
}

TEST(NmeaInterpreter, LineLengthLimits) {
  // Fields beyond the ones read let a fix line be padded to any length.
  const std::string base = "$GPGLL,5030.5000,N,03712.2500,E,101530,A,";
  struct Case {
    std::size_t length;
    bool fix;
  };
  // The base is 41 characters long, so 158 and 159 letters bring it to 199, the longest line
  // accepted, and 200, the shortest refused. It has no checksum, so the padding needs none worked
  // out.
  for (const Case c : {Case{199, true}, Case{200, false}}) {
    CNmeaInterpreter gps = Started();
    EXPECT_EQ(gps.InterpretLine(base + std::string(c.length - base.size(), 'x'), false).bFix, c.fix)
        << c.length;
  }
  // Lines the length test refuses are counted; lines without a talker are not.
  const std::pair<std::string, int> counted[] = {
      {std::string(10, 'X'), 1}, {std::string(11, 'X'), 0}, {"$GPGGAXXXXXXXXXX", 1}};
  // Ten characters are too few and are refused by length, which counts; eleven pass that test and
  // fail for want of a talker, which does not.
  for (const auto& [line, count] : counted) {
    CNmeaInterpreter gps = Started();
    gps.InterpretLine(line, false);
    // Less the one line that Started has already spent.
    EXPECT_EQ(gps.State().m_nLines - 1, count) << line;
  }
}

TEST(NmeaInterpreter, NulByteEndsTheLinesText) {
  CNmeaInterpreter gps = Started();
  // The length of 11 is needed, since a string built from the bare literal would end at its first
  // NUL. Were the tail read, the characters after the checksum would spoil the line.
  EXPECT_TRUE(gps.InterpretLine(kGll + std::string("\0\0,9999.9,S", 11), false).bFix);
  // A NUL at the front leaves an empty text, so the valid sentence behind it is not seen.
  EXPECT_FALSE(gps.InterpretLine(std::string("\0", 1) + kGll, false).bFix);
}

TEST(NmeaInterpreter, MinutesReadWithAFullStopUnderACommaLocale) {
  // Under such a locale the C library's number parsing stops at the full stop: 45.1200 minutes
  // would become 45 and the latitude -121500, and the altitude 12.
  if (std::setlocale(LC_NUMERIC, CommaLocaleName()) == nullptr) GTEST_SKIP() << "no comma locale";
  CNmeaInterpreter gps = Started();
  gps.InterpretLine(Sentence("GPGGA,235959.00,3345.1200,S,15112.6000,W,1,07,1.0,12.5,M,,M,,"), false);
  // The locale belongs to the whole process, so it is put back before the checks and the tests
  // that follow.
  std::setlocale(LC_NUMERIC, "C");
  EXPECT_DOUBLE_EQ(gps.State().m_dLat, -121507.2);
  EXPECT_DOUBLE_EQ(gps.State().m_dAltitude, 12.5);
}

TEST(NmeaInterpreter, WaypointOnlyWithUseTarget) {
  // The A in the first field makes the waypoint valid; the V at the end only says that it has not
  // been reached. 49 degrees 17.24 minutes is 176400 + 1034.4 = 177434.4 seconds.
  const std::string rmb = Sentence("GNRMB,A,0.66,L,003,004,4917.24,N,12309.57,W,001.3,052.5,000.5,V");
  CNmeaInterpreter gps = Started();
  // The second argument decides: with false the same sentence leaves the target untouched.
  EXPECT_FALSE(gps.InterpretLine(rmb, false).bTarget);
  EXPECT_DOUBLE_EQ(gps.State().m_dTargetLat, 0);
  const GpsChanges changes = gps.InterpretLine(rmb, true);
  EXPECT_TRUE(changes.bTarget);
  EXPECT_FALSE(changes.bFix);
  EXPECT_NEAR(gps.State().m_dTargetLat, 177434.4, 1e-6);
  EXPECT_NEAR(gps.State().m_dTargetLong, -443374.2, 1e-6);
  // A target is not a fix and does not make the position fresh.
  EXPECT_EQ(gps.State().m_nFixAge, 0);
  // No active waypoint: empty fields, no target.
  EXPECT_FALSE(gps.InterpretLine(Sentence("GPRMB,V,,,,,,,,,,,,A,S"), true).bTarget);
}

}  // namespace
