// The About box's version line and the main window's two icons.
#include "app/about_box.h"
#include "dialog_fixture.h"
#include "res/resource.h"
#include "test_app.h"

#include <gtest/gtest.h>

#include <string>

#ifndef _WIN32
#include "posix_frontend.h"
#endif

namespace {

// Read through the wide call so the Russian words don't depend on the ANSI code page. A text over
// 255 code units is cut, and a failed call gives an empty string.
std::u16string WideText(HWND hwnd) {
  WCHAR text[256] = {};
  const int length = ::GetWindowTextW(hwnd, text, 256);
  return std::u16string(text, text + length);
}

// Turns each char into one code unit, which is right for ASCII only.
std::u16string Widen(const std::string& ascii) { return std::u16string(ascii.begin(), ascii.end()); }

// The pixel size an icon handle was made at.
SIZE IconPixels(HICON icon) {
#ifdef _WIN32
  ICONINFO info = {};
  BITMAP bitmap = {};
  // GetIconInfo hands over copies of both bitmaps, so they are deleted below or each call would
  // leak them.
  if (!::GetIconInfo(icon, &info)) return {0, 0};
  ::GetObjectA(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof bitmap, &bitmap);
  if (info.hbmColor) ::DeleteObject(info.hbmColor);
  ::DeleteObject(info.hbmMask);
  // Without a colour bitmap the mask holds two images one above the other: a 32 by 64 mask is a 32
  // by 32 icon.
  return {bitmap.bmWidth, info.hbmColor ? bitmap.bmHeight : bitmap.bmHeight / 2};
#else
  const PosixIconImage* image = PosixGetIconImage(icon, 0);
  return image ? SIZE{image->width, image->height} : SIZE{0, 0};
#endif
}

}  // namespace

// TARNIK_VERSION is what the build read from the script's FILEVERSION line;
// the box reads the compiled VERSIONINFO.
TEST(AboutBox, VersionLineEndsWithTheVersionInfoVersion) {
  const std::u16string version = Widen(TARNIK_VERSION);
  ASSERT_EQ(version.size(), 7u) << "1.0.1.1 style";
  struct Case {
    WORD language;
    std::u16string words;
  };
  for (const Case& c : {Case{1033, u"Tarnik Version"}, Case{1049, u"Tarnik Версия"}}) {
    CAboutBox about(c.language);
    // The label exists only while the box is shown, so it is checked inside the modal run.
    const int result = RunModal(about, [&](CDialog& shown) {
      EXPECT_EQ(WideText(::GetDlgItem(shown.m_hWnd, IDC_ABOUT_VERSION)), c.words + u" " + version);
      shown.EndDialog(IDOK);
    });
    EXPECT_EQ(result, IDOK) << c.language;
  }
}

TEST(MainWindowIcons, BigAndSmallIconEachAtItsSystemSize) {
  WithDialog([](CTarnikDlg& dialog) {
    const auto big = reinterpret_cast<HICON>(dialog.SendMessage(WM_GETICON, ICON_BIG, 0));
    const auto small = reinterpret_cast<HICON>(dialog.SendMessage(WM_GETICON, ICON_SMALL, 0));
    // A failure leaves only the lambda; WithDialog still ends the dialog and clears the profile.
    ASSERT_TRUE(big && small);
    EXPECT_NE(big, small);
    const SIZE bigSize = IconPixels(big), smallSize = IconPixels(small);
    EXPECT_EQ(bigSize.cx, ::GetSystemMetrics(SM_CXICON));
    EXPECT_EQ(bigSize.cy, ::GetSystemMetrics(SM_CYICON));
    EXPECT_EQ(smallSize.cx, ::GetSystemMetrics(SM_CXSMICON));
    EXPECT_EQ(smallSize.cy, ::GetSystemMetrics(SM_CYSMICON));
    // The drag image is the big one.
    EXPECT_EQ(reinterpret_cast<HICON>(dialog.SendMessage(WM_QUERYDRAGICON, 0, 0)), big);
  });
}
