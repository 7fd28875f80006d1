// The program's own templates and icon, through the resource functions.
#include "test_dialog.h"

#include "resource.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include "posix_frontend.h"
#endif

namespace {

// Language identifiers as FindResourceExA takes them: 1033 is 0x0409, US English, and 1049 is
// 0x0419, Russian.
constexpr WORD kEnglish = 1033;
constexpr WORD kRussian = 1049;

// Null when the module has no dialog of this id in this language. The pointer goes straight into
// the module's resource data, so the caller neither frees nor changes it.
LPCDLGTEMPLATEA Template(int id, WORD language) {
  HMODULE module = GetModuleHandleA(nullptr);
  HRSRC found = FindResourceExA(module, RT_DIALOG, MAKEINTRESOURCEA(id), language);
  return found ? static_cast<LPCDLGTEMPLATEA>(LockResource(LoadResource(module, found))) : nullptr;
}

// Walks the direct children in z-order. Hidden and disabled ones count too, and a window without
// children gives 0.
int CountChildren(HWND hwnd) {
  int count = 0;
  for (HWND child = GetWindow(hwnd, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) ++count;
  return count;
}

// A modeless dialog with no owner and no dialog procedure, so what the tests see comes from the
// template and the dialog manager alone. The caller destroys the window.
HWND Create(LPCDLGTEMPLATEA dialogTemplate) {
  return CreateDialogIndirectParamA(GetModuleHandleA(nullptr), dialogTemplate, nullptr, nullptr, 0);
}

TEST(ProgramResources, IconLoadsOnceAndIsShared) {
  HICON icon = LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDR_MAINFRAME));
  ASSERT_TRUE(icon);
  // LoadIconA gives a shared icon, so the second load must return the same handle, and neither is
  // destroyed here.
  EXPECT_EQ(LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDR_MAINFRAME)), icon);
  EXPECT_EQ(LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(4321)), nullptr);
#ifndef _WIN32
  const PosixIconImage* big = PosixGetIconImage(icon, 32);
  const PosixIconImage* small = PosixGetIconImage(icon, 16);
  ASSERT_TRUE(big && small);
  EXPECT_EQ(big->width, 32);
  EXPECT_EQ(big->height, 32);
  EXPECT_EQ(small->width, 16);
  ASSERT_EQ(big->rgba.size(), 32u * 32u * 4u);
  int opaque = 0;
  // Four bytes a pixel with alpha last: a 32 by 32 image has 4096 bytes, and the loop reads bytes
  // 3, 7, 11 and so on up to 4095.
  for (std::size_t i = 3; i < big->rgba.size(); i += 4) opaque += big->rgba[i] == 255;
  EXPECT_GT(opaque, 0);
#endif
}

// The pixel size an icon handle was made at.
SIZE IconPixels(HICON icon) {
#ifdef _WIN32
  ICONINFO info = {};
  BITMAP bitmap = {};
  // No asked size is 0, so a handle that cannot be read fails the comparisons in the tests.
  if (!GetIconInfo(icon, &info)) return {0, 0};
  GetObjectA(info.hbmColor, sizeof bitmap, &bitmap);
  // GetIconInfo makes new copies of both bitmaps, and the caller has to delete them. The size was
  // copied out before.
  DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);
  return {bitmap.bmWidth, bitmap.bmHeight};
#else
  const PosixIconImage* image = PosixGetIconImage(icon, 0);
  return image ? SIZE{image->width, image->height} : SIZE{0, 0};
#endif
}

// The icon's own sizes, one between them (made from the next larger image) and
// 256 (its PNG image): each an icon of exactly that size, a new handle each time.
TEST(ProgramResources, LoadImageGivesTheIconAtTheAskedSize) {
  HMODULE module = GetModuleHandleA(nullptr);
  for (const int size : {16, 20, 24, 32, 40, 48, 256}) {
    const auto icon = static_cast<HICON>(
        LoadImageA(module, MAKEINTRESOURCEA(IDR_MAINFRAME), IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
    ASSERT_TRUE(icon) << size;
    const SIZE pixels = IconPixels(icon);
    EXPECT_EQ(pixels.cx, size);
    EXPECT_EQ(pixels.cy, size);
#ifndef _WIN32
    // 32 bits with alpha: the corner above the arc clear, the globe at the bottom opaque.
    const PosixIconImage* image = PosixGetIconImage(icon, size);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->rgba[3], 0) << size;
    // The middle of the bottom row. For size 16 that is pixel 15 * 16 + 8 = 248, whose alpha is
    // byte 995 of 1024.
    EXPECT_EQ(image->rgba[((size - 1) * size + size / 2) * 4 + 3], 255) << size;
#endif
    const auto again = static_cast<HICON>(
        LoadImageA(module, MAKEINTRESOURCEA(IDR_MAINFRAME), IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
    // The first icon is still alive here, so a differing handle does prove a separate icon.
    // Without LR_SHARED each belongs to the caller, hence the two DestroyIcon calls.
    EXPECT_NE(again, icon);
    EXPECT_TRUE(DestroyIcon(again));
    EXPECT_TRUE(DestroyIcon(icon));
  }
  // With both sizes 0, LR_DEFAULTSIZE picks the system's icon size. This one is loaded with
  // LR_SHARED and so must not be destroyed.
  const SIZE standard = IconPixels(static_cast<HICON>(
      LoadImageA(module, MAKEINTRESOURCEA(IDR_MAINFRAME), IMAGE_ICON, 0, 0, LR_DEFAULTSIZE | LR_SHARED)));
  EXPECT_EQ(standard.cx, GetSystemMetrics(SM_CXICON));
  EXPECT_EQ(LoadImageA(module, MAKEINTRESOURCEA(4321), IMAGE_ICON, 16, 16, 0), nullptr);
}

TEST(ProgramResources, AboutBoxShowsTheIconInItsStatic) {
  HWND about = Create(Template(IDD_ABOUTBOX, kEnglish));
  ASSERT_TRUE(about);
  // GW_CHILD gives the child at the top of the z-order, so this relies on the icon's static being
  // the template's first control.
  HWND iconStatic = GetWindow(about, GW_CHILD);
  HICON icon = LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDR_MAINFRAME));
  EXPECT_EQ(reinterpret_cast<HICON>(SendMessageA(iconStatic, STM_GETICON, 0, 0)), icon);
  RECT r;
  GetClientRect(iconStatic, &r);
  EXPECT_EQ(r.right, GetSystemMetrics(SM_CXICON));
  EXPECT_EQ(r.bottom, GetSystemMetrics(SM_CYICON));
  EXPECT_EQ(CountChildren(about), 4);
  // Creating a dialog shows it only if its template has WS_VISIBLE. The main dialog below is
  // expected to be visible right after the same call.
  EXPECT_FALSE(IsWindowVisible(about));

  // The window icons.
  EXPECT_EQ(SendMessageA(about, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon)), 0);
  // WM_SETICON returns the icon it replaces: 0 the first time, the handle itself the second.
  EXPECT_EQ(SendMessageA(about, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon)),
            reinterpret_cast<LRESULT>(icon));
  EXPECT_EQ(SendMessageA(about, WM_GETICON, ICON_BIG, 0), reinterpret_cast<LRESULT>(icon));
  // The big and the small icon are separate slots, and setting one leaves the other empty.
  EXPECT_EQ(SendMessageA(about, WM_GETICON, ICON_SMALL, 0), 0);
  DestroyWindow(about);
}

TEST(ProgramResources, MainTemplatesHaveTheirControls) {
  struct Case {
    WORD language;
    int controls;
    const char* east;
  };
  // The two templates differ by one control. A null east skips the text comparison for the Russian
  // one.
  for (const Case& c : {Case{kEnglish, 49, "&East"}, Case{kRussian, 48, nullptr}}) {
    HWND main = Create(Template(IDD_TARNIK_DIALOG, c.language));
    ASSERT_TRUE(main) << c.language;
    EXPECT_EQ(CountChildren(main), c.controls);
    EXPECT_EQ(GetNextDlgTabItem(main, nullptr, FALSE), GetDlgItem(main, IDC_MY_LOCATOR));
    EXPECT_EQ(GetFocus(), GetDlgItem(main, IDC_MY_LOCATOR));
    EXPECT_TRUE(IsWindowVisible(main));
    EXPECT_EQ(SendMessageA(main, DM_GETDEFID, 0, 0), MAKELRESULT(IDOK, DC_HASDEFID));
    // A disabled OK is still reported as the default button.
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(main, IDOK)));
    EXPECT_EQ(SendDlgItemMessageA(main, IDC_COM_PORT, CB_GETCOUNT, 0, 0), 0);
    if (c.east) {
      EXPECT_EQ(WindowText(GetDlgItem(main, IDC_TARGET_EAST)), c.east);
    }
    // Each radio group is one tab stop: its first button while none is
    // checked, then the checked one.
    const auto tabFrom = [&](int id) {
      SetFocus(GetDlgItem(main, id));
      // A key press with repeat count 1, handed directly to the dialog manager without passing
      // through the queue. The focus has therefore moved by the time it is read below.
      MSG tab = {GetFocus(), WM_KEYDOWN, VK_TAB, 1, 0, {0, 0}};
      IsDialogMessageA(main, &tab);
      return GetDlgCtrlID(GetFocus());
    };
    EXPECT_EQ(tabFrom(IDC_MY_LON_SEC), IDC_MY_EAST);
    EXPECT_EQ(tabFrom(IDC_MY_EAST), IDC_MY_LAT_DEG);
    EXPECT_EQ(tabFrom(IDC_TARGET_LAT_SEC), IDC_TARGET_NORTH);
    // The click checks West, and the group's tab stop moves from East to it. The same Tab from the
    // seconds field then lands on a different button.
    SendDlgItemMessageA(main, IDC_MY_WEST, BM_CLICK, 0, 0);
    EXPECT_EQ(tabFrom(IDC_MY_LON_SEC), IDC_MY_WEST);
    EXPECT_EQ(tabFrom(IDC_MY_WEST), IDC_MY_LAT_DEG);
    DestroyWindow(main);
  }
}

}  // namespace
