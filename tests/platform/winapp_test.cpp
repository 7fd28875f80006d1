/*
 * Checks the one application object that the test program defines: its handles, the names it takes
 * from the executable, and integers and texts written to the profile and read back. The tests
 * share that object and its profile section, so the key Missing must stay unwritten for the
 * default values to show.
 */
#include "platform/winapp.h"

#include "test_app.h"

#include <gtest/gtest.h>

#include <string>

TEST(WinAppTest, TheOneInstanceIsTheApplicationOfTheModule) {
  EXPECT_EQ(AfxGetApp(), &App());
  EXPECT_EQ(AfxGetInstanceHandle(), ::GetModuleHandleA(nullptr));
  EXPECT_EQ(AfxGetResourceHandle(), AfxGetInstanceHandle());
}

TEST(WinAppTest, ProfileIsNamedAfterTheExecutable) {
  App().SetCurrentHandles();
  EXPECT_EQ(App().m_pszExeName, "platform_tests");
  EXPECT_EQ(App().m_pszProfileName, "platform_tests.INI");
}

TEST(WinAppTest, ProfileKeepsIntegersAndTexts) {
  CWinApp& app = App();
  EXPECT_TRUE(app.WriteProfileInt("Values", "Negative", -5));
  EXPECT_TRUE(app.WriteProfileString("Values", "Text", "KO50FK"));
  EXPECT_EQ(app.GetProfileInt("Values", "Negative", 0), -5);
  EXPECT_EQ(app.GetProfileString("Values", "Text"), "KO50FK");
  EXPECT_EQ(app.GetProfileInt("Values", "Missing", 17), 17);
  EXPECT_EQ(app.GetProfileInt("No such section", "Negative", 3), 3);
  EXPECT_EQ(app.GetProfileString("Values", "Missing", "fallback"), "fallback");
  EXPECT_EQ(app.GetProfileString("Values", "Missing"), "");
}

TEST(WinAppTest, ProfileTextsStopAt4095Characters) {
  const std::string longText(5000, 'x');
  ASSERT_TRUE(App().WriteProfileString("Values", "Long", longText.c_str()));
  // Of the 5000 characters written, exactly the first 4095 come back, although the write itself
  // succeeds.
  EXPECT_EQ(App().GetProfileString("Values", "Long").str(), longText.substr(0, 4095));
}
