/*
 * Blanks the shown dialog between inputs and checks it afterwards through the same control ids.
 * ResetDialog clears both the window texts and the members behind them, since either alone would
 * carry one input into the next. The checks read texts back from the controls, so they judge what
 * is displayed, and report a breach through the harness's Require.
 */
#include "dialog_state.h"

#include "dialog_harness.h"

#include "locator/locator.h"
#include "res/resource.h"

#include <cmath>
#include <string>

const SideControls kMySide{
    {IDC_MY_LON_DEG, IDC_MY_LON_MIN, IDC_MY_LON_SEC, IDC_MY_LAT_DEG, IDC_MY_LAT_MIN, IDC_MY_LAT_SEC},
    IDC_MY_LOCATOR,
    {IDC_MY_EAST, IDC_MY_WEST, IDC_MY_NORTH, IDC_MY_SOUTH}};
const SideControls kTargetSide{{IDC_TARGET_LON_DEG, IDC_TARGET_LON_MIN, IDC_TARGET_LON_SEC,
                                IDC_TARGET_LAT_DEG, IDC_TARGET_LAT_MIN, IDC_TARGET_LAT_SEC},
                               IDC_TARGET_LOCATOR,
                               {IDC_TARGET_EAST, IDC_TARGET_WEST, IDC_TARGET_NORTH, IDC_TARGET_SOUTH}};

namespace {

// Results and numbers are a few characters; the fix line holds the altitude
// as the receiver sent it, which a 199-character line bounds.
constexpr std::size_t kShortText = 32;
constexpr std::size_t kFixText = 340;
constexpr std::size_t kUtcText = 13;  // "UTC: hh:mm:ss"

// Finds the lower-case spellings anywhere in the text, so "-inf" or a "nan" followed by a unit is
// caught too.
bool HasNonNumber(const std::string& text) {
  return text.find("nan") != std::string::npos || text.find("inf") != std::string::npos;
}

// The id must belong to a control of this dialog, because the looked-up pointer is dereferenced
// unchecked.
std::string ItemText(CTarnikDlg& dialog, int id) { return WindowText(*dialog.GetDlgItem(id)); }

}  // namespace

void CheckWrittenLocator(CTarnikDlg& dialog, int id) {
  const std::string text = ItemText(dialog, id);
  // The text is tested exactly as it stands in the edit, with no change of case first.
  Require(text.empty() || IsValidLocator(text), "a locator edit holds neither nothing nor a locator");
}

void ResetDialog(CTarnikDlg& dialog) {
  // The entry flows stay out of it: the guard they share is set meanwhile.
  dialog.m_bBusy = TRUE;
  for (const SideControls* side : {&kMySide, &kTargetSide}) {
    for (const int id : side->dms) dialog.GetDlgItem(id)->SetWindowText("");
    dialog.GetDlgItem(side->locator)->SetWindowText("");
  }
  for (const int id : {IDC_DISTANCE, IDC_DIRECTION, IDC_FIX_TEXT, IDC_UTC_TEXT})
    dialog.GetDlgItem(id)->SetWindowText("");
  // The value -1 selects no button, while 0 would already be a choice.
  dialog.m_nMyLonHemi = dialog.m_nMyLatHemi = dialog.m_nTargetLonHemi = dialog.m_nTargetLatHemi = -1;
  dialog.m_MyLong.m_dValue = dialog.m_MyLat.m_dValue = 0.0;
  dialog.m_dTargetLong = dialog.m_dTargetLat = 0.0;
  dialog.m_dEnteredLong = dialog.m_dEnteredLat = 0.0;
  dialog.m_bTargetSet = false;
  dialog.m_dAltitude = 0.0;
  dialog.m_nSats = dialog.m_nSatCount = 0;
  dialog.m_nFixAge = 0;
  dialog.m_Gps = CNmeaInterpreter();
  dialog.m_bNewFix = FALSE;
  dialog.m_strUtc.Empty();
  dialog.m_LineCutter.Clear();
  // Copies members into controls, so it has to follow the member resets and still run under the
  // guard.
  dialog.UpdateData(FALSE);
  dialog.m_bBusy = FALSE;
}

void CheckDialog(CTarnikDlg& dialog, bool finiteExpected) {
  Require(!dialog.m_bBusy, "the entry guard stayed set");
  for (const int id : {IDC_DISTANCE, IDC_DIRECTION}) {
    const std::string text = ItemText(dialog, id);
    Require(text.size() <= kShortText, "a result is too long");
    // Length limits hold for every input; only the finiteness checks here and below depend on
    // finiteExpected.
    if (finiteExpected) Require(!HasNonNumber(text), "a result is not a number");
  }
  Require(ItemText(dialog, IDC_UTC_TEXT).size() <= kUtcText, "the UTC line is too long");
  Require(ItemText(dialog, IDC_FIX_TEXT).size() <= kFixText, "the fix line is too long");
  if (finiteExpected) {
    for (const double value :
         {dialog.m_MyLong.m_dValue, dialog.m_MyLat.m_dValue, dialog.m_dTargetLong, dialog.m_dTargetLat})
      Require(std::isfinite(value), "a stored position is not finite");
  }
}
