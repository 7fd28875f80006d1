/*
 * Checks number settings that are tied to a section and an entry of the profile, filled by Read
 * and written by Save or by their destructor. Many tests keep the setting in an inner block, so
 * that leaving the block writes it before Stored looks at the profile. All of them share one
 * profile name and the process-wide numeric locale, both of which the fixture sets before each
 * test.
 */
#include "settings/profile_setting.h"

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
  // The order matters: the empty name first selects the user's locale and returns its name, which
  // is copied for later comparison. Only then is the comma locale tried. If that fails, setlocale
  // returns null and changes nothing, so the user's locale stays in force.
  void SetUp() override {
    App().m_pszProfileName = "TarnikSettingsTest.INI";
    m_userDefault = std::setlocale(LC_NUMERIC, "");
    m_hasComma = std::setlocale(LC_NUMERIC, CommaLocaleName()) != nullptr;
  }
  // The locale belongs to the whole process, so it goes back to the "C" start-up state for
  // whatever test runs next.
  void TearDown() override { std::setlocale(LC_NUMERIC, "C"); }

  // The default text tells an entry that is absent from one that is stored empty.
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
  // Six significant digits are kept: 109905.37 loses its fraction, and 1234567 is rounded to
  // 1.23457 with an exponent.
  const Case cases[] = {
      {109905.37, "109905"}, {-37.25, "-37.25"}, {0.0, "0"}, {0.5, "0.5"}, {1234567.0, "1.23457e+06"},
  };
  for (const Case& c : cases) {
    // Needed in every round, because the write in the round before left the user's locale in
    // force.
    if (m_hasComma) std::setlocale(LC_NUMERIC, CommaLocaleName());
    {
      // Save is not called; the destructor at the end of this block does the writing.
      CProfileReal setting;
      setting.SetEntry(kSection, "Real");
      setting.m_value = c.value;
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
  // Reading stops at the first character that cannot belong to a number with a full stop, so
  // "12,5" gives 12 even while a comma locale is set. Leading blanks are skipped, and "abc" has no
  // numeric prefix and gives 0.
  const Case cases[] = {
      {"1.5e3", 1500.0}, {"abc", 0.0}, {"12,5", 12.0}, {"  -37.25", -37.25}, {"109905", 109905.0},
  };
  for (const Case& c : cases) {
    App().WriteProfileString(kSection, "Text", c.text);
    if (m_hasComma) std::setlocale(LC_NUMERIC, CommaLocaleName());
    CProfileReal setting;
    setting.SetEntry(kSection, "Text");
    setting.Read(0.0);
    EXPECT_DOUBLE_EQ(setting.m_value, c.value) << c.text;
    EXPECT_EQ(std::setlocale(LC_NUMERIC, nullptr), m_userDefault);
    setting.m_strEntry.Empty();  // no write-back
  }
}

TEST_F(ProfileSettingTest, MissingEntriesGiveTheDefault) {
  CProfileReal real;
  real.SetEntry(kSection, "Never written real");
  real.Read(2.5);
  EXPECT_DOUBLE_EQ(real.m_value, 2.5);
  // With the section gone the destructor cannot store the default, so the entry is still missing
  // on the next run.
  real.m_strSection.Empty();

  CProfileInt integer;
  integer.SetEntry(kSection, "Never written int");
  integer.Read(-4);
  EXPECT_EQ(integer.m_value, -4);
  integer.m_strSection.Empty();
}

TEST_F(ProfileSettingTest, IntegersReadBackAndKeepTheirSign) {
  {
    CProfileInt setting;
    setting.SetEntry(kSection, "Int");
    setting.m_value = -3;
  }
  EXPECT_EQ(Stored("Int"), "-3");
  // A second object with a default of 0, so -3 can come only from the profile.
  CProfileInt setting;
  setting.SetEntry(kSection, "Int");
  setting.Read(0);
  EXPECT_EQ(setting.m_value, -3);
}

TEST_F(ProfileSettingTest, SettingsWithoutBothNamesWriteNothing) {
  {
    // The three objects cover a missing entry name, a missing section name and both missing; each
    // reaches its destructor at the end of the block.
    CProfileInt noEntry;
    noEntry.m_strSection = kSection;
    noEntry.m_value = 1;
    CProfileReal noSection;
    noSection.m_strEntry = "Unnamed real";
    noSection.m_value = 1.0;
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
      first.m_value = 1;
      second.m_value = 2;
    }
    // Members are destroyed last to first: second stores 2, then first stores 1 over it. Swapping
    // these two declarations would leave 2.
    CProfileInt first;
    CProfileInt second;
  };
  { Owner owner; }
  EXPECT_EQ(Stored("Order"), "1");
}

// A setting read from the profile writes only a value changed since, so an
// entry another copy stored meanwhile survives; a changed one is written
// once.
TEST_F(ProfileSettingTest, OnlyChangedValuesAreWrittenBack) {
  App().WriteProfileString(kSection, "Kept int", "1");
  App().WriteProfileString(kSection, "Kept real", "1.5");
  {
    CProfileInt integer;
    integer.SetEntry(kSection, "Kept int");
    integer.Read(0);
    CProfileReal real;
    real.SetEntry(kSection, "Kept real");
    real.Read(0.0);
    App().WriteProfileString(kSection, "Kept int", "2");
    App().WriteProfileString(kSection, "Kept real", "2.5");
    // The comparison is with the values read, 1 and 1.5, and not with the 2 and 2.5 that the
    // profile holds by now.
    EXPECT_FALSE(integer.IsChanged());
    EXPECT_FALSE(real.IsChanged());
  }
  EXPECT_EQ(Stored("Kept int"), "2");
  EXPECT_EQ(Stored("Kept real"), "2.5");

  CProfileInt changed;
  changed.SetEntry(kSection, "Kept int");
  changed.Read(0);
  changed.m_value = 7;
  EXPECT_EQ(changed.Save(), static_cast<DWORD>(ERROR_SUCCESS));
  EXPECT_EQ(Stored("Kept int"), "7");
  // After the successful save 7 is the value to compare with, so a different number in the profile
  // does not make the setting count as changed.
  App().WriteProfileString(kSection, "Kept int", "8");
  EXPECT_FALSE(changed.IsChanged());
}

// A failed write gives the system's error, and the value stays changed, to
// be written by the next save.
TEST_F(ProfileSettingTest, AFailedWriteIsReportedAndTriedAgain) {
  const CString writable = App().m_pszProfileName;
  App().m_pszProfileName = "/nonexistent-tarnik-folder/Tarnik.INI";
  CProfileInt integer;
  integer.SetEntry(kSection, "Int");
  integer.m_value = 3;
  CProfileReal real;
  real.SetEntry(kSection, "Real");
  real.m_value = 2.5;
  EXPECT_NE(integer.Save(), static_cast<DWORD>(ERROR_SUCCESS));
  EXPECT_NE(real.Save(), static_cast<DWORD>(ERROR_SUCCESS));
  EXPECT_TRUE(integer.IsChanged());
  EXPECT_TRUE(real.IsChanged());
  // Both settings still hold their unsaved values, so the same Save calls now succeed without the
  // values being assigned again.
  App().m_pszProfileName = writable;
  EXPECT_EQ(integer.Save(), static_cast<DWORD>(ERROR_SUCCESS));
  EXPECT_EQ(real.Save(), static_cast<DWORD>(ERROR_SUCCESS));
  EXPECT_EQ(Stored("Int"), "3");
  EXPECT_EQ(Stored("Real"), "2.5");
}
