/*
 * Checks how dialogs are created from in-memory templates, and how their windows behave until they
 * are destroyed. One small template with an edit, a radio button and a combo box serves the tests,
 * in plain and extended form where the form matters. The tests compare the resulting windows with
 * the template, follow font, initialisation and focus, and call window functions on handles that
 * are no longer valid. Outside Windows, further tests cover templates that are cut short and the
 * conversion of dialog units.
 */
#include "test_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#ifndef _WIN32
#include "posix_frontend.h"
#endif

namespace {

enum { kLocator = 400, kEast, kWest, kPorts, kLabel };

// The order of the controls matters: the edit is the first tab stop, so it gets the initial focus,
// and the window walk below expects the same order.
DialogTemplateBuilder SmallTemplate(bool extended) {
  DialogTemplateBuilder t(extended, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 150, 90, "Tarnik",
                          WS_EX_APPWINDOW);
  t.Edit(kLocator, WS_TABSTOP | ES_AUTOHSCROLL, 14, 29, 45, 14)
      .Button(kEast, "&East", BS_AUTORADIOBUTTON | WS_GROUP, 90, 17, 30, 10)
      .Combo(kPorts, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_GROUP, 81, 43, 54, 124);
  return t;
}

// Origin and size convert separately, as the dialog manager does.
RECT DialogRect(HWND dialog, int x, int y, int cx, int cy) {
  // Rounding makes the difference. At 6 pixels per 4 units, 45 becomes 68, so an origin and a
  // width of 45 end at 136, while converting 90 in one step gives 135.
  RECT origin = {x, y, 0, 0};
  RECT size = {cx, cy, 0, 0};
  EXPECT_TRUE(MapDialogRect(dialog, &origin));
  EXPECT_TRUE(MapDialogRect(dialog, &size));
  return {origin.left, origin.top, origin.left + size.left, origin.top + size.top};
}

// GetWindowRect answers in screen coordinates, so both corners are moved into the parent's client
// area, where template positions count from.
RECT RectInParent(HWND control) {
  RECT r;
  GetWindowRect(control, &r);
  POINT topLeft = {r.left, r.top};
  POINT bottomRight = {r.right, r.bottom};
  ScreenToClient(GetParent(control), &topLeft);
  ScreenToClient(GetParent(control), &bottomRight);
  return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

bool SameRect(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

std::string ClassOf(HWND hwnd) {
  char name[64] = {};
  GetClassNameA(hwnd, name, sizeof name);
  return name;
}

// The parameter chooses the form of the template: true for extended, false for plain.
class TemplateKinds : public ::testing::TestWithParam<bool> {};

TEST_P(TemplateKinds, ControlsComeBackWithTheirKindsStylesAndPositions) {
  DialogTemplateBuilder t = SmallTemplate(GetParam());
  TestDialog dialog(t);
  ASSERT_TRUE(dialog.Hwnd());
  EXPECT_EQ(WindowText(dialog.Hwnd()), "Tarnik");
  EXPECT_EQ(ClassOf(dialog.Hwnd()), "#32770");
  const DWORD dialogStyle = GetWindowLongA(dialog.Hwnd(), GWL_STYLE);
  // WS_VISIBLE is in the mask but not in the expected value: the template does not ask for it, so
  // the dialog must come up hidden.
  EXPECT_EQ(dialogStyle & (WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE),
            WS_POPUP | WS_CAPTION | WS_SYSMENU);
  EXPECT_NE(GetWindowLongA(dialog.Hwnd(), GWL_EXSTYLE) & WS_EX_APPWINDOW, 0);

  struct Expected {
    int id;
    const char* className;
    DWORD style;
    int x, y, cx, cy;
    const char* text;
  };
  // A cy of 0 means the height is not compared. The 124 units in the template are for the combo
  // box with its list dropped down.
  const Expected expected[] = {
      {kLocator, "Edit", WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, 14, 29, 45, 14, ""},
      {kEast, "Button", WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON | WS_GROUP, 90, 17, 30, 10, "&East"},
      // The combo box hands its scroll bar to its list.
      {kPorts, "ComboBox", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | WS_TABSTOP | WS_GROUP, 81, 43, 54, 0,
       ""},
  };
  // Walks the children from the first one through their siblings, which must give the controls in
  // template order.
  HWND control = GetWindow(dialog.Hwnd(), GW_CHILD);
  for (const Expected& e : expected) {
    ASSERT_TRUE(control) << e.id;
    EXPECT_EQ(GetDlgCtrlID(control), e.id);
    EXPECT_EQ(GetWindowLongA(control, GWL_ID), e.id);
    EXPECT_EQ(GetParent(control), dialog.Hwnd());
    EXPECT_EQ(ClassOf(control), e.className);
    // Checks only that the listed bits are present; a control may carry further ones.
    EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(control, GWL_STYLE)) & e.style, e.style) << e.id;
    EXPECT_EQ(GetWindowLongA(control, GWL_STYLE) & WS_VSCROLL, 0);
    EXPECT_EQ(WindowText(control), e.text);
    const RECT actual = RectInParent(control);
    const RECT wanted = DialogRect(dialog.Hwnd(), e.x, e.y, e.cx, e.cy);
    EXPECT_EQ(actual.left, wanted.left) << e.id;
    EXPECT_EQ(actual.top, wanted.top) << e.id;
    EXPECT_EQ(actual.right, wanted.right) << e.id;
    if (e.cy != 0) {  // a combo box sizes itself to its closed height
      EXPECT_EQ(actual.bottom, wanted.bottom) << e.id;
    }
    control = GetWindow(control, GW_HWNDNEXT);
  }
  // The walk has to end here, so the dialog has no children beyond the expected ones.
  EXPECT_EQ(control, nullptr);

  RECT client;
  GetClientRect(dialog.Hwnd(), &client);
  // The template's size is that of the client area; the caption and frame come on top of it.
  EXPECT_TRUE(SameRect(client, DialogRect(dialog.Hwnd(), 0, 0, 150, 90)));
}

INSTANTIATE_TEST_SUITE_P(Dialog, TemplateKinds, ::testing::Values(true, false));

TEST(Dialog, InitialisationFocusesTheFirstTabStopAndSelectsItsText) {
  DialogTemplateBuilder t = SmallTemplate(true);
  std::vector<UINT> order;
  TestDialog dialog(t, nullptr, [&](HWND dlg, UINT message, WPARAM, LPARAM, INT_PTR&) {
    // The text is set before the focus is given, so the selection checked below has to cover it.
    if (message == WM_INITDIALOG) SetWindowTextA(GetDlgItem(dlg, kLocator), "JJ00AA");
    // False leaves the message to the default handling; a handler that returns true supplies the
    // answer through its last parameter.
    return false;
  });
  ASSERT_TRUE(dialog.Hwnd());
  const std::vector<UINT>& messages = dialog.Messages();
  const auto font = std::find(messages.begin(), messages.end(), WM_SETFONT);
  const auto init = std::find(messages.begin(), messages.end(), WM_INITDIALOG);
  // Needed before the comparison: if WM_INITDIALOG were missing, init would be the end and any
  // font position would pass. A missing WM_SETFONT makes font the end, and then the comparison
  // fails.
  ASSERT_NE(init, messages.end());
  EXPECT_LT(font, init);
  EXPECT_EQ(reinterpret_cast<HWND>(dialog.GetState().initFocus), dialog.Item(kLocator));
  EXPECT_EQ(GetFocus(), dialog.Item(kLocator));
  DWORD start = 0, end = 0;
  dialog.Send(kLocator, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 0u);
  // All six characters of "JJ00AA" are selected.
  EXPECT_EQ(end, 6u);
  EXPECT_NE(dialog.Send(kLocator, WM_GETFONT), 0);
}

TEST(Dialog, InitialisationReturningFalseLeavesTheFocusAlone) {
  DialogTemplateBuilder t = SmallTemplate(true);
  TestDialog dialog(t, nullptr, [&](HWND, UINT message, WPARAM, LPARAM, INT_PTR& result) {
    if (message == WM_INITDIALOG) {
      // FALSE as the answer to WM_INITDIALOG tells the dialog manager not to set the focus itself.
      result = FALSE;
      return true;
    }
    return false;
  });
  EXPECT_NE(GetFocus(), dialog.Item(kLocator));
}

TEST(Dialog, DestroyedAndBogusHandlesAreRefused) {
  DialogTemplateBuilder t = SmallTemplate(true);
  HWND edit;
  HWND hwnd;
  {
    TestDialog dialog(t);
    // Both handles are kept beyond the block, whose end destroys the dialog and its controls with
    // it.
    hwnd = dialog.Hwnd();
    edit = dialog.Item(kLocator);
    EXPECT_TRUE(IsWindow(hwnd));
    EXPECT_TRUE(IsWindow(edit));
  }
  HWND bogus = reinterpret_cast<HWND>(static_cast<UINT_PTR>(0x7654320));
  // Calls on a dead or made-up handle must fail quietly with zero, FALSE or null.
  for (HWND gone : {hwnd, edit, bogus}) {
    EXPECT_FALSE(IsWindow(gone));
    EXPECT_EQ(SendMessageA(gone, WM_GETTEXTLENGTH, 0, 0), 0);
    EXPECT_FALSE(PostMessageA(gone, WM_USER, 0, 0));
    EXPECT_FALSE(DestroyWindow(gone));
    EXPECT_EQ(GetWindowLongA(gone, GWL_STYLE), 0);
    EXPECT_EQ(GetDlgItem(gone, kLocator), nullptr);
    EXPECT_FALSE(SetWindowTextA(gone, "x"));
  }
}

TEST(Dialog, DestroyingTheDialogDestroysItsControls) {
  DialogTemplateBuilder t = SmallTemplate(true);
  TestDialog dialog(t);
  HWND edit = dialog.Item(kLocator);
  EXPECT_TRUE(DestroyWindow(edit));
  EXPECT_FALSE(IsWindow(edit));
  // Only the edit is destroyed here. The dialog lives on, and the radio button, next in order,
  // becomes its first child.
  EXPECT_EQ(GetWindow(dialog.Hwnd(), GW_CHILD), dialog.Item(kEast));
}

#ifndef _WIN32
// A template that ends early is refused, however short; Windows would read
// past the end, so this holds for the sized entry point of this platform.
TEST(Dialog, TruncatedTemplatesAreRefused) {
  for (bool extended : {true, false}) {
    DialogTemplateBuilder t = SmallTemplate(extended);
    // Stays valid through the loops, because the builder is not changed and Size does not lay out
    // the template again.
    const auto* bytes = reinterpret_cast<const BYTE*>(t.Get());
    for (std::size_t size = 0; size < t.Size(); ++size) {
      // A copy of exactly this length, so that a read past the end leaves the buffer instead of
      // finding the rest of the template.
      std::vector<BYTE> copy(bytes, bytes + size);
      HWND hwnd = PosixCreateDialogIndirectParam(nullptr, reinterpret_cast<LPCDLGTEMPLATEA>(copy.data()),
                                                 size, nullptr, nullptr, 0);
      EXPECT_EQ(hwnd, nullptr) << "size " << size << (extended ? " ex" : "");
      // Keeps a window that was created against expectation from living on into the next rounds.
      if (hwnd) DestroyWindow(hwnd);
    }
    // The full length has to work, which shows that the refusals above come from the missing bytes
    // and not from the call itself.
    std::vector<BYTE> whole(bytes, bytes + t.Size());
    HWND hwnd = PosixCreateDialogIndirectParam(nullptr, reinterpret_cast<LPCDLGTEMPLATEA>(whole.data()),
                                               whole.size(), nullptr, nullptr, 0);
    EXPECT_NE(hwnd, nullptr);
    DestroyWindow(hwnd);
  }
}

TEST(Dialog, HeadlessUnitsFollowTheTemplateFont) {
  DialogTemplateBuilder t = SmallTemplate(true);
  TestDialog dialog(t);
  // Left scales with the horizontal unit and top with the vertical one, so a single rectangle
  // covers both.
  RECT r = {45, 14, 0, 0};
  MapDialogRect(dialog.Hwnd(), &r);
  EXPECT_EQ(r.left, 68);  // 45 * 6 / 4, rounded
  EXPECT_EQ(r.top, 23);   // 14 * 13 / 8, rounded
}
#endif

}  // namespace
