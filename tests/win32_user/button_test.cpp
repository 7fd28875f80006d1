/*
 * Pins down how button controls answer messages inside a real dialog: check states, group
 * handling, the notifications sent to the parent and the dialog codes. Each test gets a fresh
 * dialog made from one template, drives it by sending messages to a control id, then compares
 * Take() with the notifications it expects. Take() also empties the record, so each call covers
 * just the steps since the one before.
 */
#include "test_dialog.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

enum { kEast = 200, kWest, kUp, kNorth, kSouth, kCheck, kPush, kDisabled, kGroupBox };

std::vector<Notification> Clicked(int id, const std::string& text) { return {{id, BN_CLICKED, text}}; }

class ButtonTest : public ::testing::Test {
protected:
  // WS_GROUP opens a group that runs until the next control with that style. East, West and Up
  // form one, North and South another, and the flag on the check box closes the second.
  static DialogTemplateBuilder MakeTemplate() {
    DialogTemplateBuilder t(true, WS_POPUP | WS_CAPTION, 160, 120, "Buttons");
    t.Button(kEast, "East", BS_AUTORADIOBUTTON | WS_GROUP, 10, 10)
        .Button(kWest, "West", BS_AUTORADIOBUTTON, 10, 22)
        .Button(kUp, "Up", BS_AUTORADIOBUTTON, 10, 34)
        .Button(kNorth, "North", BS_AUTORADIOBUTTON | WS_GROUP, 60, 10)
        .Button(kSouth, "South", BS_AUTORADIOBUTTON, 60, 22)
        .Button(kCheck, "Use", BS_AUTOCHECKBOX | WS_GROUP | WS_TABSTOP, 10, 50)
        .Button(kPush, "Go", BS_PUSHBUTTON | WS_TABSTOP, 10, 70)
        .Button(kDisabled, "Off", BS_AUTOCHECKBOX | WS_DISABLED | WS_TABSTOP, 60, 70)
        .Button(kGroupBox, "Box", BS_GROUPBOX, 100, 10, 50, 50);
    return t;
  }

  // Drops whatever was recorded while the dialog was being created, so tests start from an empty
  // record.
  ButtonTest() : m_template(MakeTemplate()), m_dialog(m_template) { m_dialog.Take(); }

  UINT Check(int id) { return static_cast<UINT>(m_dialog.Send(id, BM_GETCHECK)); }

  // Declared before the dialog, since members are built in declaration order and the dialog is
  // made from this template.
  DialogTemplateBuilder m_template;
  TestDialog m_dialog;
};

TEST_F(ButtonTest, SetCheckRaisesNoNotification) {
  ASSERT_TRUE(m_dialog.Hwnd());
  m_dialog.Send(kEast, BM_SETCHECK, BST_CHECKED);
  m_dialog.Send(kCheck, BM_SETCHECK, BST_CHECKED);
  EXPECT_TRUE(m_dialog.Take().empty());
  EXPECT_EQ(Check(kEast), BST_CHECKED);
  EXPECT_EQ(Check(kCheck), BST_CHECKED);
  // A push button has no check state; a two-state box caps the value.
  m_dialog.Send(kPush, BM_SETCHECK, BST_CHECKED);
  EXPECT_EQ(Check(kPush), BST_UNCHECKED);
  m_dialog.Send(kCheck, BM_SETCHECK, BST_INDETERMINATE);
  EXPECT_EQ(Check(kCheck), BST_CHECKED);
}

TEST_F(ButtonTest, SetCheckOnARadioTouchesOnlyItAndCarriesTheTabStop) {
  auto tabStop = [&](int id) { return (GetWindowLongA(m_dialog.Item(id), GWL_STYLE) & WS_TABSTOP) != 0; };
  // The template gives no radio button WS_TABSTOP, so the style seen below comes from BM_SETCHECK
  // alone.
  EXPECT_FALSE(tabStop(kEast));
  m_dialog.Send(kEast, BM_SETCHECK, BST_CHECKED);
  m_dialog.Send(kWest, BM_SETCHECK, BST_CHECKED);
  // Both stay checked although they share a group; clearing the others is the work of a click, not
  // of BM_SETCHECK.
  EXPECT_EQ(Check(kEast), BST_CHECKED);
  EXPECT_EQ(Check(kWest), BST_CHECKED);
  EXPECT_TRUE(tabStop(kEast));
  m_dialog.Send(kEast, BM_SETCHECK, BST_UNCHECKED);
  EXPECT_FALSE(tabStop(kEast));
  EXPECT_TRUE(tabStop(kWest));
  EXPECT_TRUE(m_dialog.Take().empty());
}

TEST_F(ButtonTest, ClickingAnAutoRadioChecksItAndClearsOnlyItsGroup) {
  // Checked in the other group first, to show below that clicks on East and Up leave it alone.
  m_dialog.Send(kNorth, BM_SETCHECK, BST_CHECKED);
  m_dialog.Send(kEast, BM_CLICK);
  EXPECT_EQ(m_dialog.Take(), Clicked(kEast, "East"));
  m_dialog.Send(kUp, BM_CLICK);
  EXPECT_EQ(m_dialog.Take(), Clicked(kUp, "Up"));
  EXPECT_EQ(Check(kEast), BST_UNCHECKED);
  EXPECT_EQ(Check(kWest), BST_UNCHECKED);
  EXPECT_EQ(Check(kUp), BST_CHECKED);
  EXPECT_EQ(Check(kNorth), BST_CHECKED);

  // Clicking the checked button again keeps it checked and still notifies.
  m_dialog.Send(kUp, BM_CLICK);
  EXPECT_EQ(m_dialog.Take(), Clicked(kUp, "Up"));
  EXPECT_EQ(Check(kUp), BST_CHECKED);
}

TEST_F(ButtonTest, AutoCheckBoxFlipsOnEveryClick) {
  m_dialog.Send(kCheck, BM_CLICK);
  EXPECT_EQ(Check(kCheck), BST_CHECKED);
  EXPECT_EQ(m_dialog.Take(), Clicked(kCheck, "Use"));
  // A press and release inside the button is a click too.
  m_dialog.Send(kCheck, WM_LBUTTONDOWN, 0, MAKELPARAM(2, 2));
  m_dialog.Send(kCheck, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
  // The BM_CLICK above checked the box, so this second click clears it.
  EXPECT_EQ(Check(kCheck), BST_UNCHECKED);
  EXPECT_EQ(m_dialog.Take(), Clicked(kCheck, "Use"));
  // The click moved the focus to the button.
  EXPECT_EQ(GetFocus(), m_dialog.Item(kCheck));
}

TEST_F(ButtonTest, PushButtonClickNotifiesTheParent) {
  m_dialog.Send(kPush, BM_CLICK);
  EXPECT_EQ(m_dialog.Take(), Clicked(kPush, "Go"));
  // A plain BS_PUSHBUTTON reports itself as not the default button.
  EXPECT_EQ(m_dialog.Send(kPush, WM_GETDLGCODE), DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON);
}

TEST_F(ButtonTest, ClickMessagesActOnADisabledButtonToo) {
  // WS_DISABLED keeps mouse and keyboard input away from a window, but a message sent straight to
  // it still arrives.
  m_dialog.Send(kDisabled, BM_CLICK);
  EXPECT_EQ(Check(kDisabled), BST_CHECKED);
  EXPECT_EQ(m_dialog.Take(), Clicked(kDisabled, "Off"));
}

TEST_F(ButtonTest, DialogCodesNameTheKind) {
  struct Case {
    int id;
    LRESULT code;
  };
  // The group box answers as static, because it takes no input of its own.
  const Case cases[] = {{kEast, DLGC_BUTTON | DLGC_RADIOBUTTON},
                        {kCheck, DLGC_BUTTON},
                        {kPush, DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON},
                        {kGroupBox, DLGC_STATIC}};
  for (const Case& c : cases) EXPECT_EQ(m_dialog.Send(c.id, WM_GETDLGCODE), c.code) << c.id;
}

}  // namespace
