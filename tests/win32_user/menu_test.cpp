/*
 * Checks the system menu of a dialog: its standard commands, entries added, ticked and renamed by
 * the program, the return to the standard menu, and windows that have none. Each test creates its
 * own dialog and gets the menu from GetSystemMenu. Entries are addressed by command or by
 * position, depending on the flag passed along.
 */
#include "test_dialog.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr UINT kLanguage = 32;
constexpr UINT kAbout = 16;

std::string MenuText(HMENU menu, UINT item, UINT flags) {
  char text[64] = {};
  const int length = GetMenuStringA(menu, item, text, sizeof text, flags);
  // The returned length must agree with the text copied; one that filled the 64 bytes would be cut
  // to 63 characters.
  EXPECT_EQ(length, static_cast<int>(std::string(text).size()));
  return text;
}

TEST(SystemMenu, HasTheStandardCommandsAndTakesNewEntries) {
  DialogTemplateBuilder t(true, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 100, 40, "Menu");
  TestDialog dialog(t);
  HMENU menu = GetSystemMenu(dialog.Hwnd(), FALSE);
  ASSERT_TRUE(menu);
  // A second call gives the same handle, so changes made through it are changes to the window's
  // own menu.
  EXPECT_EQ(GetSystemMenu(dialog.Hwnd(), FALSE), menu);
  for (UINT command : {SC_MOVE, SC_CLOSE})
    EXPECT_NE(GetMenuState(menu, static_cast<UINT>(command), MF_BYCOMMAND), static_cast<UINT>(-1));
  // The number of standard entries is measured, and later positions count from it: the separators
  // are at +0 and +2, the language entry at +1 and the about entry at +3.
  const int standard = GetMenuItemCount(menu);
  ASSERT_GE(standard, 7);

  EXPECT_TRUE(AppendMenuA(menu, MF_SEPARATOR, 0, nullptr));
  EXPECT_TRUE(AppendMenuA(menu, MF_STRING, kLanguage, "Russian"));
  EXPECT_TRUE(AppendMenuA(menu, MF_SEPARATOR, 0, nullptr));
  EXPECT_TRUE(AppendMenuA(menu, MF_STRING, kAbout, "&About Tarnik..."));
  ASSERT_EQ(GetMenuItemCount(menu), standard + 4);
  EXPECT_EQ(GetMenuItemID(menu, standard), 0u);
  EXPECT_EQ(GetMenuState(menu, standard, MF_BYPOSITION) & MF_SEPARATOR, MF_SEPARATOR);
  EXPECT_EQ(GetMenuItemID(menu, standard + 1), kLanguage);
  EXPECT_EQ(GetMenuItemID(menu, standard + 3), kAbout);
  EXPECT_EQ(MenuText(menu, kAbout, MF_BYCOMMAND), "&About Tarnik...");
  EXPECT_EQ(MenuText(menu, standard + 1, MF_BYPOSITION), "Russian");
  // Without a buffer the call only measures; the ampersand counts, which makes 16.
  EXPECT_EQ(GetMenuStringA(menu, kAbout, nullptr, 0, MF_BYCOMMAND), 16);

  // CheckMenuItem returns the state before the call, so the first tick reports unchecked and the
  // second one checked.
  EXPECT_EQ(CheckMenuItem(menu, kLanguage, MF_BYCOMMAND | MF_CHECKED), MF_UNCHECKED);
  EXPECT_EQ(GetMenuState(menu, kLanguage, MF_BYCOMMAND) & MF_CHECKED, MF_CHECKED);
  EXPECT_EQ(CheckMenuItem(menu, kLanguage, MF_BYCOMMAND | MF_CHECKED), MF_CHECKED);
  EXPECT_EQ(CheckMenuItem(menu, standard + 1, MF_BYPOSITION | MF_UNCHECKED), MF_CHECKED);
  EXPECT_EQ(GetMenuState(menu, kLanguage, MF_BYCOMMAND) & MF_CHECKED, 0u);
  EXPECT_EQ(CheckMenuItem(menu, 4321, MF_BYCOMMAND | MF_CHECKED), static_cast<DWORD>(-1));
  EXPECT_EQ(GetMenuState(menu, 4321, MF_BYCOMMAND), static_cast<UINT>(-1));
  EXPECT_EQ(GetMenuItemID(menu, 100), static_cast<UINT>(-1));

  // Close renamed in place, wide text and all; no such command, no change.
  const int closeAt = [&] {
    for (int i = 0; i < GetMenuItemCount(menu); ++i)
      if (GetMenuItemID(menu, i) == SC_CLOSE) return i;
    return -1;
  }();
  ASSERT_GE(closeAt, 0);
  // Ten units before the terminator: the ampersand, two Cyrillic letters, the tab and the six of
  // "Alt+F4".
  const WCHAR close[] = {'&', 0x0417, 0x0430, '\t', 'A', 'l', 't', '+', 'F', '4', 0};
  EXPECT_TRUE(ModifyMenuW(menu, SC_CLOSE, MF_BYCOMMAND | MF_STRING, SC_CLOSE, close));
  EXPECT_EQ(GetMenuItemID(menu, closeAt), SC_CLOSE);
  WCHAR wide[32] = {};
  EXPECT_EQ(GetMenuStringW(menu, SC_CLOSE, wide, 32, MF_BYCOMMAND), 10);
  EXPECT_EQ(std::basic_string<WCHAR>(wide), std::basic_string<WCHAR>(close));
  EXPECT_EQ(GetMenuItemCount(menu), standard + 4);
  EXPECT_FALSE(ModifyMenuW(menu, 4321, MF_BYCOMMAND | MF_STRING, 4321, close));
}

TEST(SystemMenu, ChangesStayWithTheWindowUntilReverted) {
  DialogTemplateBuilder t(true, WS_POPUP | WS_CAPTION | WS_SYSMENU, 100, 40, "Menu");
  TestDialog dialog(t);
  HMENU menu = GetSystemMenu(dialog.Hwnd(), FALSE);
  const int standard = GetMenuItemCount(menu);
  AppendMenuA(menu, MF_STRING, kAbout, "About");
  EXPECT_EQ(GetMenuItemCount(GetSystemMenu(dialog.Hwnd(), FALSE)), standard + 1);
  // Reverting returns null, so the menu is fetched again afterwards and the earlier handle is no
  // longer used.
  EXPECT_EQ(GetSystemMenu(dialog.Hwnd(), TRUE), nullptr);
  EXPECT_EQ(GetMenuItemCount(GetSystemMenu(dialog.Hwnd(), FALSE)), standard);
}

TEST(SystemMenu, WindowWithoutSystemMenuStyleHasNone) {
  DialogTemplateBuilder t(true, WS_POPUP | WS_CAPTION, 100, 40, "No menu");
  TestDialog dialog(t);
  EXPECT_EQ(GetSystemMenu(dialog.Hwnd(), FALSE), nullptr);
  // A null menu counts as an error, -1, and not as an empty menu.
  EXPECT_EQ(GetMenuItemCount(nullptr), -1);
}

}  // namespace
