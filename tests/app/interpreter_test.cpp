// The receiver's sentences turned into My QTH, altitude, satellites and time.
#include "dialog_fixture.h"

#include "comma_locale.h"

#include <clocale>
#include <gtest/gtest.h>

namespace {

const std::string kGll = "$GPGLL,5030.5000,N,03712.2500,E,101530,A*2C";
const std::string kGga = "$GPGGA,235959.00,3345.1200,S,15112.6000,W,1,07,1.0,12.5,M,,M,,*47";

TEST(Interpreter, WorkedGllAndGga) {
  WithDialog([](CTarnikDlg& d) {
    SpendFirstLine(d);
    Feed(d, kGll);
    EXPECT_DOUBLE_EQ(d.m_MyLat.m_dValue, 181830);
    EXPECT_DOUBLE_EQ(d.m_MyLong.m_dValue, 133935);
    EXPECT_STREQ(d.m_strUtc, "UTC: 10:15:30");
    EXPECT_EQ(d.m_nFixAge, 5);
    EXPECT_TRUE(d.m_bNewFix);

    Feed(d, kGga);
    EXPECT_DOUBLE_EQ(d.m_MyLat.m_dValue, -121507.2);
    EXPECT_DOUBLE_EQ(d.m_MyLong.m_dValue, -544356);
    EXPECT_DOUBLE_EQ(d.m_dAltitude, 12.5);
    EXPECT_EQ(d.m_nSats, 7);
    EXPECT_STREQ(d.m_strUtc, "UTC: 23:59:59");

    // A GLL carries neither altitude nor satellites.
    Feed(d, kGll);
    EXPECT_DOUBLE_EQ(d.m_dAltitude, 12.5);
    EXPECT_EQ(d.m_nSats, 7);
  });
}

TEST(Interpreter, FirstLineOfTheRunIsIgnoredEvenWhenValid) {
  WithDialog([](CTarnikDlg& d) {
    Feed(d, kGll);
    EXPECT_FALSE(d.m_bNewFix);
    EXPECT_EQ(d.m_nLines, 1);
    Feed(d, kGll);
    EXPECT_TRUE(d.m_bNewFix);
    EXPECT_DOUBLE_EQ(d.m_MyLat.m_dValue, 181830);
  });
}

TEST(Interpreter, LineLengthsAndTalker) {
  // Lines the length test refuses are counted; lines that only lack "$GP"
  // are not, which tells the two apart.
  struct Case {
    std::string line;
    int counted;
  };
  const Case cases[] = {
      {std::string(10, 'X'), 1},  {std::string(11, 'X'), 0},
      {std::string(199, 'X'), 0}, {std::string(200, 'X'), 1},
      {"GPGGA,235959,3345.12,S,15112.6,W", 0}, {"$GNGGA,235959,3345.12,S,15112.6,W", 0},
      {"$GPGGAXXXXXXXXXX", 1},
  };
  WithDialog([&](CTarnikDlg& d) {
    SpendFirstLine(d);
    for (const Case& c : cases) {
      const int before = d.m_nLines;
      Feed(d, c.line);
      EXPECT_EQ(d.m_nLines - before, c.counted) << c.line.size() << ": " << c.line.substr(0, 20);
      EXPECT_FALSE(d.m_bNewFix);
    }
  });
}

TEST(Interpreter, FixesAt199CharactersButNot200) {
  const std::string base = "$GPGLL,5030.5000,N,03712.2500,E,101530,A,";
  WithDialog([&](CTarnikDlg& d) {
    SpendFirstLine(d);
    Feed(d, base + std::string(200 - base.size(), 'x'));
    EXPECT_FALSE(d.m_bNewFix);
    Feed(d, base + std::string(199 - base.size(), 'x'));
    EXPECT_TRUE(d.m_bNewFix);
  });
}

TEST(Interpreter, ChecksumIsNeitherNeededNorVerified) {
  for (const std::string line : {"$GPGLL,5030.5000,N,03712.2500,E,101530,A*00",
                                 "$GPGLL,5030.5000,N,03712.2500,E,101530,A"}) {
    WithDialog([&](CTarnikDlg& d) {
      SpendFirstLine(d);
      Feed(d, line);
      EXPECT_TRUE(d.m_bNewFix) << line;
      EXPECT_DOUBLE_EQ(d.m_MyLong.m_dValue, 133935);
    });
  }
}

TEST(Interpreter, HemispheresAndTime) {
  struct Case {
    std::string fields;  // GLL fields 1 to 5
    double lat, lon;
    const char* utc;
  };
  const Case cases[] = {
      {"5030.5000,N,03712.2500,E,101530.123", 181830, 133935, "UTC: 10:15:30"},
      {"5030.5000,S,03712.2500,W,101530", -181830, -133935, "UTC: 10:15:30"},
      {"5030.5000,,03712.2500,,10153", -181830, -133935, ""},  // empty hemisphere negates
      {"5030.5000,n,03712.2500,e,", -181830, -133935, ""},     // only capitals count
  };
  for (const Case& c : cases) {
    WithDialog([&](CTarnikDlg& d) {
      SpendFirstLine(d);
      Feed(d, "$GPGLL," + c.fields + ",A*00");
      EXPECT_DOUBLE_EQ(d.m_MyLat.m_dValue, c.lat) << c.fields;
      EXPECT_DOUBLE_EQ(d.m_MyLong.m_dValue, c.lon) << c.fields;
      EXPECT_STREQ(d.m_strUtc, c.utc) << c.fields;
    });
  }
}

TEST(Interpreter, MinutesReadWithAFullStopUnderACommaLocale) {
  if (std::setlocale(LC_NUMERIC, CommaLocaleName()) == nullptr) GTEST_SKIP() << "no comma locale";
  WithDialog([](CTarnikDlg& d) {
    std::setlocale(LC_NUMERIC, CommaLocaleName());
    SpendFirstLine(d);
    Feed(d, kGll);
    EXPECT_DOUBLE_EQ(d.m_MyLat.m_dValue, 181830);
  });
  std::setlocale(LC_NUMERIC, "C");
}

TEST(Interpreter, SentencesWithoutAPositionAreNoFix) {
  // What receivers send before their first fix, and sentences cut short.
  const std::string lines[] = {
      "$GPGGA,,,,,,0,,,,,,,,*66",
      "$GPGLL,,,,,,V,N*64",
      "$GPGGA,235959,3345.12,S",
      "$GPGGA,235959,33,S,15112.6,W,1,07,1.0,12.5",
      "$GPGLL,5030.5,N,037,E,101530",
  };
  WithDialog([&](CTarnikDlg& d) {
    SpendFirstLine(d);
    Feed(d, kGll);
    d.m_bNewFix = FALSE;
    for (const std::string& line : lines) {
      Feed(d, line);
      EXPECT_FALSE(d.m_bNewFix) << line;
      EXPECT_DOUBLE_EQ(d.m_MyLat.m_dValue, 181830) << line;
      EXPECT_DOUBLE_EQ(d.m_MyLong.m_dValue, 133935) << line;
      EXPECT_STREQ(d.m_strUtc, "UTC: 10:15:30") << line;
    }
  });
}

TEST(Interpreter, NulByteEndsTheLinesText) {
  WithDialog([](CTarnikDlg& d) {
    SpendFirstLine(d);
    Feed(d, std::string("$GPGLL,5030.5000,N,03712.2500,E,101530,A*2C\0\0\0,9999.9,S", 55));
    EXPECT_DOUBLE_EQ(d.m_MyLat.m_dValue, 181830);
    Feed(d, std::string("\0$GPGLL,0000.0000,N,00000.0000,E,000000,A*2C", 45));
    EXPECT_DOUBLE_EQ(d.m_MyLat.m_dValue, 181830);
  });
}

// "$GPGSV,total,number,inView" and four satellite blocks; `snr` fills the
// signal fields that hold something.
std::string Gsv(int total, int number, std::initializer_list<const char*> snr) {
  std::string line = "$GPGSV," + std::to_string(total) + "," + std::to_string(number) + ",12";
  auto s = snr.begin();
  for (int block = 0; block < 4; ++block) {
    line += ",05,40,083,";
    if (s != snr.end()) line += *s++;
  }
  return line + "*70";
}

TEST(Interpreter, SatelliteSequencePublishesAtItsLastSentence) {
  WithDialog([](CTarnikDlg& d) {
    SpendFirstLine(d);
    Feed(d, Gsv(3, 1, {"30", "00", "12"}));
    Feed(d, Gsv(3, 2, {"41"}));
    EXPECT_EQ(d.m_nSats, 0);
    Feed(d, Gsv(3, 3, {"22"}));
    EXPECT_EQ(d.m_nSats, 5);
    // A last sentence that leaves out its empty blocks is not accepted, so
    // the sequence is never published.
    Feed(d, Gsv(3, 1, {"30"}));
    Feed(d, Gsv(3, 2, {"30"}));
    Feed(d, "$GPGSV,3,3,12,05,40,083,30*70");
    EXPECT_EQ(d.m_nSats, 5);
    EXPECT_EQ(d.m_nSatCount, 2);
  });
}

TEST(Interpreter, FixAgeCountsDownWithSatelliteSentences) {
  WithDialog([](CTarnikDlg& d) {
    SpendFirstLine(d);
    Feed(d, kGga);
    d.m_FixText.SetWindowText("fix");
    for (int age = 4; age >= 1; --age) {
      Feed(d, Gsv(1, 1, {"30", "31"}));
      EXPECT_EQ(d.m_nFixAge, age);
      EXPECT_EQ(Text(d.m_FixText), "fix");
    }
    Feed(d, Gsv(1, 1, {"30", "31", "32"}));
    EXPECT_EQ(d.m_nFixAge, 0);
    EXPECT_EQ(Text(d.m_FixText), "only 3 sats");
    Feed(d, Gsv(1, 1, {"30"}));
    EXPECT_EQ(d.m_nFixAge, 0);
    EXPECT_EQ(Text(d.m_FixText), "only 1 sats");
    Feed(d, kGll);
    EXPECT_EQ(d.m_nFixAge, 5);
  });
}

}  // namespace
