/*
 * Checks how UpdateData moves values between a dialog's members and its controls, for a radio
 * group, a combo box and a check box. TRUE reads the controls into the members and FALSE writes
 * the members out. The checks run inside a callback while the modal dialog is up, because the
 * controls exist only then, and each callback must end the dialog to let RunModal return.
 */
#include "probe_dialog.h"
#include "test_app.h"

#include <gtest/gtest.h>

namespace {
// Asks the control itself, so a test sees what was really written and not the member it came from.
LRESULT Checked(const CWnd& dialog, int id) { return ::SendMessageA(Item(dialog, id), BM_GETCHECK, 0, 0); }
// Tells whether the Tab key can stop at this control, read from its current window style.
bool TabStop(const CWnd& dialog, int id) {
  return (::GetWindowLongA(Item(dialog, id), GWL_STYLE) & WS_TABSTOP) != 0;
}
}  // namespace

TEST(DataExchangeTest, RadioGroupGivesTheCheckedIndexOrMinusOne) {
  const DialogTemplate dialogTemplate = ProbeTemplate();
  ProbeDialog dialog(dialogTemplate);
  RunModal(dialog, [](CDialog& shown) {
    auto& probe = static_cast<ProbeDialog&>(shown);
    // Set to a valid index first, so the -1 below proves that UpdateData overwrote it.
    probe.m_nRadio = 0;
    EXPECT_TRUE(probe.UpdateData(TRUE));
    EXPECT_EQ(probe.m_nRadio, -1);

    ::SendMessageA(Item(probe, kProbeFirstRadio), BM_SETCHECK, BST_CHECKED, 0);
    probe.UpdateData(TRUE);
    EXPECT_EQ(probe.m_nRadio, 0);
    ::SendMessageA(Item(probe, kProbeSecondRadio), BM_CLICK, 0, 0);
    probe.UpdateData(TRUE);
    EXPECT_EQ(probe.m_nRadio, 1);

    probe.m_nRadio = 0;
    probe.UpdateData(FALSE);
    EXPECT_EQ(Checked(probe, kProbeFirstRadio), BST_CHECKED);
    EXPECT_EQ(Checked(probe, kProbeSecondRadio), BST_UNCHECKED);
    probe.m_nRadio = 1;
    probe.UpdateData(FALSE);
    // The tab stop moves with the choice, so Tab enters the group at the checked button.
    EXPECT_FALSE(TabStop(probe, kProbeFirstRadio));
    EXPECT_TRUE(TabStop(probe, kProbeSecondRadio));
    probe.m_nRadio = -1;
    probe.UpdateData(FALSE);
    EXPECT_EQ(Checked(probe, kProbeFirstRadio), BST_UNCHECKED);
    EXPECT_EQ(Checked(probe, kProbeSecondRadio), BST_UNCHECKED);
    // Tab still reaches a group without a choice, at its first button.
    EXPECT_TRUE(TabStop(probe, kProbeFirstRadio));
    EXPECT_FALSE(TabStop(probe, kProbeSecondRadio));
    shown.EndDialog(IDOK);
  });
}

TEST(DataExchangeTest, ComboIndexAndCheckBoxGoBothWays) {
  const DialogTemplate dialogTemplate = ProbeTemplate();
  ProbeDialog dialog(dialogTemplate);
  // Set before the window exists; the values reach the controls when the dialog initialises.
  dialog.m_nComboIndex = 2;
  dialog.m_bCheck = 1;
  RunModal(dialog, [](CDialog& shown) {
    auto& probe = static_cast<ProbeDialog&>(shown);
    // OnInitDialog moved the members into the controls.
    EXPECT_EQ(probe.m_Combo.GetCurSel(), 2);
    EXPECT_EQ(Checked(probe, kProbeCheck), BST_CHECKED);
    EXPECT_EQ(probe.m_Combo.GetCount(), 3);
    CString item;
    probe.m_Combo.GetLBText(1, item);
    EXPECT_EQ(item, "Com1");

    // Selecting from code sends no change notification, so the member stays at 2 until UpdateData
    // reads the control.
    probe.m_Combo.SetCurSel(1);
    ::SendMessageA(Item(probe, kProbeCheck), BM_CLICK, 0, 0);
    probe.UpdateData(TRUE);
    EXPECT_EQ(probe.m_nComboIndex, 1);
    // The click turned the box from checked to unchecked.
    EXPECT_EQ(probe.m_bCheck, 0);

    probe.m_nComboIndex = 0;
    probe.m_bCheck = 1;
    probe.UpdateData(FALSE);
    EXPECT_EQ(probe.m_Combo.GetCurSel(), 0);
    EXPECT_EQ(Checked(probe, kProbeCheck), BST_CHECKED);
    shown.EndDialog(IDOK);
  });
}
