/*
 * Checks how integer and real settings travel to and from the application's profile, and what that
 * does to the numeric locale. A setting is bound to a section and entry, given a value, and
 * written back when it goes out of scope, so the tests use inner blocks to force the write before
 * they look at the stored text. The fixture points the application at its own profile name and
 * puts a comma locale in force where there is one.
 */
#include "settings/profile_int.h"
#include "settings/profile_real.h"

#include "comma_locale.h"
#include "test_app.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace {

constexpr const char* kSection = "Settings";

// Each test starts with the user's numeric conventions, set to a comma
// where the platform has such a locale.
class ProfileSettingTest : public testing::Test {
protected:
  void SetUp() override {
    App().m_pszProfileName = "TarnikSettingsTest.INI";
    // Kept as a copy, because a later setlocale call may overwrite the returned string.
    m_userDefault = std::setlocale(LC_NUMERIC, "");
    // A failed call changes nothing, so without a comma locale the user's own stays in force.
    m_hasComma = std::setlocale(LC_NUMERIC, CommaLocaleName()) != nullptr;
  }
  void TearDown() override { std::setlocale(LC_NUMERIC, "C"); }

  // The default text tells an absent entry from one stored empty.
  static CString Stored(const char* entry) { return App().GetProfileString(kSection, entry, "(missing)"); }

  std::string m_userDefault;
  bool m_hasComma = false;
};

}  // namespace

TEST_F(ProfileSettingTest, RealsAreStoredAsGTextWithAFullStop) {
  struct Case {
    double value;
    const char* text;
  };
  // Six significant digits survive: 109905.37 loses its fraction, and 1234567 turns into
  // 1.23457e+06.
  const Case cases[] = {
      {109905.37, "109905"}, {-37.25, "-37.25"}, {0.0, "0"}, {0.5, "0.5"}, {1234567.0, "1.23457e+06"},
  };
  for (const Case& c : cases) {
    // Set again in each round, because the write in the round before left the user's conventions
    // in force.
    if (m_hasComma) std::setlocale(LC_NUMERIC, CommaLocaleName());
    {
      CProfileReal setting;
      setting.SetEntry(kSection, "Real");
      setting.m_dValue = c.value;
    }
    EXPECT_EQ(Stored("Real"), c.text) << c.value;
    // Afterwards the user's conventions hold, not those in force before.
    EXPECT_EQ(std::setlocale(LC_NUMERIC, nullptr), m_userDefault);
  }
}

TEST_F(ProfileSettingTest, RealTextsReadAsTheirNumericPrefix) {
  struct Case {
    const char* text;
    double value;
  };
  // Reading stops at the first character that cannot continue the number, so "12,5" gives 12 even
  // under a comma locale.
  const Case cases[] = {
      {"1.5e3", 1500.0}, {"abc", 0.0}, {"12,5", 12.0}, {"  -37.25", -37.25}, {"109905", 109905.0},
  };
  for (const Case& c : cases) {
    App().WriteProfileString(kSection, "Text", c.text);
    if (m_hasComma) std::setlocale(LC_NUMERIC, CommaLocaleName());
    CProfileReal setting;
    setting.SetEntry(kSection, "Text");
    setting.Read(0.0);
    EXPECT_DOUBLE_EQ(setting.m_dValue, c.value) << c.text;
    EXPECT_EQ(std::setlocale(LC_NUMERIC, nullptr), m_userDefault);
    setting.m_strEntry.Empty();  // no write-back
  }
}

TEST_F(ProfileSettingTest, MissingEntriesGiveTheDefault) {
  CProfileReal real;
  real.SetEntry(kSection, "Never written real");
  real.Read(2.5);
  EXPECT_DOUBLE_EQ(real.m_dValue, 2.5);
  // With one name gone the destructor writes nothing, so the entry is still missing on the next
  // run.
  real.m_strSection.Empty();

  CProfileInt integer;
  integer.SetEntry(kSection, "Never written int");
  integer.Read(-4);
  EXPECT_EQ(integer.m_nValue, -4);
  integer.m_strSection.Empty();
}

TEST_F(ProfileSettingTest, IntegersReadBackAndKeepTheirSign) {
  {
    CProfileInt setting;
    setting.SetEntry(kSection, "Int");
    setting.m_nValue = -3;
  }
  EXPECT_EQ(Stored("Int"), "-3");
  CProfileInt setting;
  setting.SetEntry(kSection, "Int");
  setting.Read(0);
  EXPECT_EQ(setting.m_nValue, -3);
}

TEST_F(ProfileSettingTest, SettingsWithoutBothNamesWriteNothing) {
  {
    CProfileInt noEntry;
    noEntry.m_strSection = kSection;
    noEntry.m_nValue = 1;
    CProfileReal noSection;
    noSection.m_strEntry = "Unnamed real";
    noSection.m_dValue = 1.0;
    CProfileInt neither;
  }
  EXPECT_EQ(App().GetProfileString("", "Unnamed real", "(missing)"), "(missing)");
  EXPECT_EQ(App().GetProfileString(kSection, "", "(missing)"), "(missing)");
}

TEST_F(ProfileSettingTest, MembersWriteBackInReverseDeclarationOrder) {
  struct Owner {
    Owner() {
      first.SetEntry(kSection, "Order");
      second.SetEntry(kSection, "Order");
      first.m_nValue = 1;
      second.m_nValue = 2;
    }
    CProfileInt first;
    CProfileInt second;
  };
  { Owner owner; }
  // Members are destroyed last to first: second writes 2, then first overwrites the shared entry
  // with 1.
  EXPECT_EQ(Stored("Order"), "1");
}
