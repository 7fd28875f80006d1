// The fix line of the main dialog as Windows lays it out and draws it in the
// template's font: inside its group's frame, clear of the other controls,
// and each of its texts on its one line whole, in both languages.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "resource.h"
#include "settings/lang_string.h"

namespace {

// Creates the main dialog from its resource once for each language and measures the real windows,
// since Windows turns dialog units into pixels only at creation. The fix line's rectangle is first
// held against the dialog's other visible children, then its size against the extent of each text
// in the control's own font. All rectangles are in the dialog's client coordinates.
constexpr int kFrameLine = 2;  // the etched frame of a group box

struct Language {
  WORD id;
  const char* name;
};

// TRUE for WM_INITDIALOG lets the system set the default focus; FALSE for other messages leaves
// them to the dialog manager.
INT_PTR CALLBACK AcceptInit(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

RECT ClientRectOf(HWND dialog, HWND control) {
  RECT rect;
  GetWindowRect(control, &rect);
  // A RECT is mapped as two points, its top left and bottom right corners, from the screen (null)
  // to the dialog.
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

// Edges that coincide still count as inside.
bool Inside(const RECT& inner, const RECT& outer) {
  return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
         inner.bottom <= outer.bottom;
}

class FixLineLayoutTest : public ::testing::TestWithParam<Language> {};

TEST_P(FixLineLayoutTest, SitsInsideItsGroupAndShowsEachTextWhole) {
  const WORD language = GetParam().id;
  // 5 is the ordinal of RT_DIALOG, given here in its wide form to suit FindResourceExW.
  const HRSRC resource =
      FindResourceExW(nullptr, MAKEINTRESOURCEW(5), MAKEINTRESOURCEW(IDD_TARNIK_DIALOG), language);
  ASSERT_NE(resource, nullptr);
  const auto* dialogTemplate = static_cast<LPCDLGTEMPLATEW>(LockResource(LoadResource(nullptr, resource)));
  const HWND dialog = CreateDialogIndirectParamW(nullptr, dialogTemplate, nullptr, AcceptInit, 0);
  ASSERT_NE(dialog, nullptr);
  const HWND fix = GetDlgItem(dialog, IDC_FIX_TEXT);
  ASSERT_NE(fix, nullptr);
  const RECT fixRect = ClientRectOf(dialog, fix);

  // Its group: the group box around it, whose frame it keeps clear of.
  bool inGroup = false;
  for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (child == fix || !(GetWindowLongW(child, GWL_STYLE) & WS_VISIBLE)) continue;
    const RECT rect = ClientRectOf(dialog, child);
    wchar_t className[16] = {};
    GetClassNameW(child, className, 16);
    // Group boxes share the class Button with push buttons and check boxes. The button type is a
    // number in the low style bits, not a flag, so it is masked out and compared whole.
    const bool group = std::wstring(className) == L"Button" &&
                       (GetWindowLongW(child, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX;
    if (group) {
      // A box from 10 to 110 across leaves 12 to 108 for the fix line; the top edge is not moved
      // in.
      const RECT within = {rect.left + kFrameLine, rect.top, rect.right - kFrameLine,
                           rect.bottom - kFrameLine};
      if (Inside(fixRect, within)) inGroup = true;
      continue;
    }
    RECT overlap;
    EXPECT_FALSE(IntersectRect(&overlap, &rect, &fixRect)) << "overlaps control " << GetDlgCtrlID(child);
  }
  EXPECT_TRUE(inGroup) << "the fix line at " << fixRect.left << ", " << fixRect.top
                       << " is not inside a frame";

  std::vector<std::wstring> texts = {L"h=99999m   (99 sats)", L"h=-9999m   (99 sats)", L"only 99 sats"};
  // Walks the ids as numbers, so the strings from the first to the last must be numbered without
  // gaps and exist in both languages.
  for (UINT id = IDS_PORT_IN_USE; id <= IDS_PORT_FAILED; ++id) {
    const std::unique_ptr<WCHAR[]> text = LoadLangString(id, language);
    ASSERT_TRUE(text) << id;
    texts.emplace_back(text.get());
  }
  const HDC dc = GetDC(fix);
  // A DC from GetDC starts with the system font, so the control's font must be selected or the
  // widths would be those of another font.
  const HGDIOBJ previous = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(fix, WM_GETFONT, 0, 0)));
  const int width = fixRect.right - fixRect.left, height = fixRect.bottom - fixRect.top;
  for (const std::wstring& text : texts) {
    SIZE size = {};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    EXPECT_LE(size.cx, width) << std::string(text.begin(), text.end()) << ": " << size.cx << " of " << width
                              << " px";
    EXPECT_LE(size.cy, height);
  }
  // The control's font must leave the DC before the DC is released.
  SelectObject(dc, previous);
  ReleaseDC(fix, dc);
  DestroyWindow(dialog);
}

INSTANTIATE_TEST_SUITE_P(MainDialog, FixLineLayoutTest,
                         ::testing::Values(Language{1033, "English"}, Language{1049, "Russian"}),
                         [](const ::testing::TestParamInfo<Language>& info) {
                           // The name becomes part of the test's name, where only letters, digits
                           // and underscores are allowed.
                           return std::string(info.param.name);
                         });

}  // namespace
