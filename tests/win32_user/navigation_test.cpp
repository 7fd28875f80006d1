#include "test_dialog.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

enum { kFirst = 500, kEast, kWest, kSouth, kSecond, kOff, kHidden, kThird, kGo, kLabel, kFourth };

class NavigationTest : public ::testing::Test {
protected:
  static DialogTemplateBuilder MakeTemplate() {
    DialogTemplateBuilder t(true, WS_POPUP | WS_CAPTION | WS_SYSMENU, 200, 150, "Keys");
    // WS_GROUP on kEast opens the radio group and WS_GROUP on kSecond closes it, so East, West and
    // South form one group. The radio buttons carry no WS_TABSTOP, kOff is disabled and kHidden is
    // added with a raw style that lacks WS_VISIBLE, which gives Tab something to skip.
    t.Edit(kFirst, WS_TABSTOP, 10, 10)
        .Button(kEast, "&East", BS_AUTORADIOBUTTON | WS_GROUP, 60, 10)
        .Button(kWest, "&West", BS_AUTORADIOBUTTON, 60, 22)
        .Button(kSouth, "South", BS_AUTORADIOBUTTON | WS_DISABLED, 60, 34)
        .Edit(kSecond, WS_TABSTOP | WS_GROUP, 10, 30)
        .Edit(kOff, WS_TABSTOP | WS_DISABLED, 10, 50)
        .Add({WS_CHILD | WS_BORDER | WS_TABSTOP, 10, 70, 40, 14, kHidden, kEditClass, "", ""})
        .Edit(kThird, WS_TABSTOP, 10, 90)
        .Button(kGo, "&Go", BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP, 100, 90)
        .Static(kLabel, "&Fourth", WS_GROUP)
        .Edit(kFourth, WS_TABSTOP, 100, 110);
    return t;
  }

  // m_template is declared before m_dialog because the dialog is created from it. Take drops what
  // creation itself reported.
  NavigationTest() : m_template(MakeTemplate()), m_dialog(m_template) { m_dialog.Take(); }

  HWND Hwnd() const { return m_dialog.Hwnd(); }
  HWND Item(int id) const { return m_dialog.Item(id); }

  DialogTemplateBuilder m_template;
  TestDialog m_dialog;
};

TEST_F(NavigationTest, TabVisitsEnabledVisibleTabStopsInTemplateOrder) {
  ASSERT_EQ(GetFocus(), Item(kFirst));
  // Starting at kFirst, five tabs pass over the radio buttons, kOff, kHidden and the label, then
  // wrap to the start.
  const int order[] = {kSecond, kThird, kGo, kFourth, kFirst};
  for (int id : order) {
    EXPECT_TRUE(DialogKey(Hwnd(), WM_KEYDOWN, VK_TAB));
    EXPECT_EQ(GetFocus(), Item(id)) << "expected " << id;
  }
  // TRUE searches backwards: from the first stop it wraps to the last, and from kThird it steps
  // over kHidden and kOff.
  EXPECT_EQ(GetNextDlgTabItem(Hwnd(), Item(kFirst), TRUE), Item(kFourth));
  EXPECT_EQ(GetNextDlgTabItem(Hwnd(), Item(kThird), TRUE), Item(kSecond));
  EXPECT_EQ(GetNextDlgTabItem(Hwnd(), nullptr, FALSE), Item(kFirst));
  // Tab leaves no trace in the edits.
  EXPECT_EQ(WindowText(Item(kFirst)), "");
}

TEST_F(NavigationTest, TabSelectsTheWholeTextOfTheEditItReaches) {
  SetWindowTextA(GetDlgItem(Hwnd(), kSecond), "30 27");
  // Clears any selection, so that the one found later must come from Tab. The five characters of
  // "30 27" then give start 0 in the low word and end 5 in the high word.
  m_dialog.Send(kSecond, EM_SETSEL, 0, 0);
  DialogKey(Hwnd(), WM_KEYDOWN, VK_TAB);
  ASSERT_EQ(GetFocus(), Item(kSecond));
  EXPECT_EQ(m_dialog.Send(kSecond, EM_GETSEL), MAKELRESULT(0, 5));
}

TEST_F(NavigationTest, ArrowsMoveWithinTheGroupAndClickAutoRadios) {
  SetFocus(Item(kEast));
  m_dialog.Take();
  DialogKey(Hwnd(), WM_KEYDOWN, VK_DOWN);
  EXPECT_EQ(GetFocus(), Item(kWest));
  EXPECT_EQ(SendDlgItemMessageA(Hwnd(), kWest, BM_GETCHECK, 0, 0), BST_CHECKED);
  std::vector<Notification> seen = m_dialog.Take();
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.back(), (Notification{kWest, BN_CLICKED, "&West"}));
  // The disabled South is skipped: the group wraps to East.
  DialogKey(Hwnd(), WM_KEYDOWN, VK_DOWN);
  EXPECT_EQ(GetFocus(), Item(kEast));
  EXPECT_EQ(SendDlgItemMessageA(Hwnd(), kEast, BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(SendDlgItemMessageA(Hwnd(), kWest, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_EQ(GetNextDlgGroupItem(Hwnd(), Item(kEast), TRUE), Item(kWest));
  EXPECT_EQ(GetNextDlgGroupItem(Hwnd(), Item(kWest), FALSE), Item(kEast));
}

TEST_F(NavigationTest, EscapeSendsCancel) {
  // The template has no IDCANCEL control: the dialog manager sends the command by itself, and
  // RecordingProc just records it.
  EXPECT_TRUE(DialogKey(Hwnd(), WM_KEYDOWN, VK_ESCAPE));
  const std::vector<Notification> seen = m_dialog.Take();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].id, IDCANCEL);
}

TEST_F(NavigationTest, AccessKeysClickTheirButton) {
  // Alt+W from an edit.
  DialogKey(Hwnd(), WM_SYSCHAR, 'w');
  EXPECT_EQ(SendDlgItemMessageA(Hwnd(), kWest, BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(GetFocus(), Item(kWest));
  std::vector<Notification> seen = m_dialog.Take();
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.back(), (Notification{kWest, BN_CLICKED, "&West"}));

  // A plain key goes to an edit that has the focus ...
  SetFocus(Item(kFirst));
  m_dialog.Take();
  DialogKey(Hwnd(), WM_CHAR, 'e');
  EXPECT_EQ(WindowText(Item(kFirst)), "e");
  EXPECT_EQ(SendDlgItemMessageA(Hwnd(), kEast, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  // ... but works as an access key while a button has it.
  SetFocus(Item(kGo));
  m_dialog.Take();
  DialogKey(Hwnd(), WM_CHAR, 'E');
  EXPECT_EQ(SendDlgItemMessageA(Hwnd(), kEast, BM_GETCHECK, 0, 0), BST_CHECKED);
  // A push button's key clicks it; a label's key moves to the control after it.
  m_dialog.Take();
  DialogKey(Hwnd(), WM_SYSCHAR, 'g');
  seen = m_dialog.Take();
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.back().id, kGo);
  EXPECT_EQ(seen.back().code, BN_CLICKED);
  DialogKey(Hwnd(), WM_SYSCHAR, 'f');
  EXPECT_EQ(GetFocus(), Item(kFourth));
}

#ifndef _WIN32
// The subset's ANSI code page is UTF-8: a Cyrillic key arrives as its bytes,
// one WM_SYSCHAR each, and matches its letter in either case, and only it.
TEST(CyrillicAccessKeys, MatchTheWholeLetter) {
  enum { kEdit = 800, kEast, kWest, kLabel, kAfter };
  DialogTemplateBuilder t(true, WS_POPUP | WS_CAPTION, 150, 80, "Keys");
  t.Edit(kEdit, WS_TABSTOP, 10, 10)
      .Button(kEast, "", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 60, 10)
      .Button(kWest, "", BS_AUTORADIOBUTTON, 60, 22)
      .Static(kLabel, "", WS_GROUP)
      .Edit(kAfter, WS_TABSTOP | WS_GROUP, 10, 50);
  TestDialog dialog(t);
  // The template's texts are ASCII; the Cyrillic ones come as UTF-8.
  SetWindowTextA(dialog.Item(kEast), "&\xD0\x92\xD0\xBE\xD1\x81\xD1\x82.");
  SetWindowTextA(dialog.Item(kWest), "\xD0\x97&\xD0\xB0\xD0\xBF.");
  SetWindowTextA(dialog.Item(kLabel), "&\xD0\x81\xD0\xBB\xD0\xBA\xD0\xB0");
  const auto press = [&](const char* letter) {
    for (const char* c = letter; *c; ++c)
      DialogKey(dialog.Hwnd(), WM_SYSCHAR, static_cast<unsigned char>(*c));
  };
  press("\xD0\xB0");  // а: West, not East (same first byte)
  EXPECT_EQ(dialog.Send(kWest, BM_GETCHECK), BST_CHECKED);
  EXPECT_EQ(dialog.Send(kEast, BM_GETCHECK), BST_UNCHECKED);
  press("\xD0\xB2");  // в for В
  EXPECT_EQ(dialog.Send(kEast, BM_GETCHECK), BST_CHECKED);
  press("\xD1\x91");  // ё for Ё: the label hands on to the edit after it
  EXPECT_EQ(GetFocus(), dialog.Item(kAfter));
  press("\xD0\xB1");  // б: nobody's key
  EXPECT_EQ(GetFocus(), dialog.Item(kAfter));
  EXPECT_EQ(dialog.Send(kEast, BM_GETCHECK), BST_CHECKED);
}
#endif

TEST_F(NavigationTest, NextDialogControlMessageMovesTheFocus) {
  // With lParam FALSE, wParam 0 means the next tab stop and nonzero the previous one; with TRUE,
  // wParam is the handle of the control to focus.
  SendMessageA(Hwnd(), WM_NEXTDLGCTL, 0, FALSE);
  EXPECT_EQ(GetFocus(), Item(kSecond));
  SendMessageA(Hwnd(), WM_NEXTDLGCTL, 1, FALSE);
  EXPECT_EQ(GetFocus(), Item(kFirst));
  SendMessageA(Hwnd(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Item(kThird)), TRUE);
  EXPECT_EQ(GetFocus(), Item(kThird));
}

// A radio group whose first button is a tab stop: the tab stop goes with the
// check, so Tab lands on the checked button, on the first while none was ever
// checked, and passes the group by once its check is taken away. Landing
// only focuses: it clicks nothing.
enum { kBefore = 700, kRadioA, kRadioB, kRadioC, kAfter };

TEST(RadioGroupTabStop, TabLandsWhereTheCheckIs) {
  const struct {
    const char* name;
    int click;    // 0: none
    int uncheck;  // 0: none
    int lands;
  } cases[] = {
      {"none checked", 0, 0, kRadioA},
      {"first clicked", kRadioA, 0, kRadioA},
      {"second clicked", kRadioB, 0, kRadioB},
      {"third clicked", kRadioC, 0, kRadioC},
      {"check taken away", kRadioB, kRadioB, kAfter},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DialogTemplateBuilder t(true, WS_POPUP | WS_CAPTION, 150, 80, "Group");
    t.Edit(kBefore, WS_TABSTOP, 10, 10)
        .Button(kRadioA, "&A", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 60, 10)
        .Button(kRadioB, "&B", BS_AUTORADIOBUTTON, 60, 22)
        .Button(kRadioC, "&C", BS_AUTORADIOBUTTON, 60, 34)
        .Edit(kAfter, WS_TABSTOP | WS_GROUP, 10, 50);
    TestDialog dialog(t);
    if (c.click) dialog.Send(c.click, BM_CLICK);
    if (c.uncheck) dialog.Send(c.uncheck, BM_SETCHECK, BST_UNCHECKED);
    SetFocus(dialog.Item(kBefore));
    dialog.Take();
    DialogKey(dialog.Hwnd(), WM_KEYDOWN, VK_TAB);
    EXPECT_EQ(GetDlgCtrlID(GetFocus()), c.lands);
    const int checked = c.uncheck ? 0 : c.click;
    for (const int id : {kRadioA, kRadioB, kRadioC})
      EXPECT_EQ(dialog.Send(id, BM_GETCHECK), id == checked ? BST_CHECKED : BST_UNCHECKED) << id;
    for (const Notification& n : dialog.Take()) EXPECT_NE(n.code, BN_CLICKED) << n.id;
    if (c.lands == kAfter) continue;
    DialogKey(dialog.Hwnd(), WM_KEYDOWN, VK_TAB);
    EXPECT_EQ(GetDlgCtrlID(GetFocus()), kAfter);
  }
}

// Enter and the default button.
enum { kEntry = 600, kCancel = IDCANCEL };

DialogTemplateBuilder DefaultButtonTemplate(DWORD okStyle) {
  DialogTemplateBuilder t(true, WS_POPUP | WS_CAPTION, 150, 60, "Enter");
  t.Edit(kEntry, WS_TABSTOP, 10, 10).Button(IDOK, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | okStyle, 90, 10);
  return t;
}

TEST(DefaultButton, EnterClicksTheEnabledDefaultButton) {
  DialogTemplateBuilder t = DefaultButtonTemplate(0);
  TestDialog dialog(t);
  EXPECT_EQ(dialog.Send(IDOK, WM_GETDLGCODE), DLGC_BUTTON | DLGC_DEFPUSHBUTTON);
  // The low word is the default button's id, and DC_HASDEFID in the high word says that there is
  // one.
  EXPECT_EQ(SendMessageA(dialog.Hwnd(), DM_GETDEFID, 0, 0), MAKELRESULT(IDOK, DC_HASDEFID));
  dialog.Take();
  EXPECT_TRUE(DialogKey(dialog.Hwnd(), WM_KEYDOWN, VK_RETURN));
  const std::vector<Notification> seen = dialog.Take();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0], (Notification{IDOK, BN_CLICKED, "OK"}));
}

TEST(DefaultButton, EnterDoesNothingWhileTheDefaultButtonIsDisabled) {
  DialogTemplateBuilder t = DefaultButtonTemplate(WS_DISABLED);
  TestDialog dialog(t);
  dialog.Take();
  // Enter still counts as handled, but no WM_COMMAND follows and the dialog stays open.
  EXPECT_TRUE(DialogKey(dialog.Hwnd(), WM_KEYDOWN, VK_RETURN));
  EXPECT_TRUE(dialog.Take().empty());
  EXPECT_TRUE(IsWindow(dialog.Hwnd()));
}

}  // namespace
