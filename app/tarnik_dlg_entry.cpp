// Position entry: DMS edits with hemisphere buttons and the locator edits of
// both sides, and the display of My QTH, distance and direction.
#include "app/tarnik_dlg.h"

#include "locator/dms_text.h"
#include "locator/path.h"
#include "res/resource.h"

#include <optional>

namespace {

// A DMS edit's number as typed, fraction included; nullopt when the edit is
// empty (or blank).
std::optional<double> ReadNumber(const CEdit& edit) {
  CString text;
  edit.GetWindowText(text);
  const std::string_view typed(text.GetString(), text.GetLength());
  if (IsBlankDmsText(typed)) return std::nullopt;
  return ReadDmsNumber(typed);
}

CString UpperText(const CEdit& edit) {
  CString text;
  edit.GetWindowText(text);
  text.MakeUpper();
  return text;
}

void WriteNumber(CEdit& edit, int value) {
  CString text;
  text.Format("%i", value);
  edit.SetWindowText(text);
}

// Guards the entry flows against the change notifications their own writes
// raise; a flow that finds the guard set does nothing.
class BusyGuard {
public:
  explicit BusyGuard(BOOL& busy) : m_busy(busy), m_entered(!busy) {
    if (m_entered) m_busy = TRUE;
  }
  ~BusyGuard() {
    if (m_entered) m_busy = FALSE;
  }
  BusyGuard(const BusyGuard&) = delete;
  BusyGuard& operator=(const BusyGuard&) = delete;
  bool Entered() const { return m_entered; }

private:
  BOOL& m_busy;
  const bool m_entered;
};

}  // namespace

CTarnikDlg::Side CTarnikDlg::MySide() {
  return {&m_MyLonDeg,   &m_MyLonMin,   &m_MyLonSec,  &m_MyLatDeg,      &m_MyLatMin,       &m_MyLatSec,
          &m_nMyLonHemi, &m_nMyLatHemi, &m_MyLocator, &m_TargetLocator, &m_MyLong.m_value, &m_MyLat.m_value};
}

CTarnikDlg::Side CTarnikDlg::TargetSide() {
  return {&m_TargetLonDeg,  &m_TargetLonMin, &m_TargetLonSec,   &m_TargetLatDeg,
          &m_TargetLatMin,  &m_TargetLatSec, &m_nTargetLonHemi, &m_nTargetLatHemi,
          &m_TargetLocator, &m_MyLocator,    &m_dTargetLong,    &m_dTargetLat};
}

bool CTarnikDlg::HoldsValidLocator(const CEdit& edit) {
  const CString text = UpperText(edit);
  return IsValidLocator(std::string_view(text.GetString(), text.GetLength()));
}

void CTarnikDlg::RunDmsFlow(const Side& side) {
  const std::optional<double> numbers[] = {ReadNumber(*side.lonDeg), ReadNumber(*side.lonMin),
                                           ReadNumber(*side.lonSec), ReadNumber(*side.latDeg),
                                           ReadNumber(*side.latMin), ReadNumber(*side.latSec)};
  UpdateData(TRUE);
  // Six empty edits are no position at all, not 0 0 0: like an entry out of
  // range, no locator and no path, and the stored position stays.
  bool anyTyped = false;
  for (const auto& number : numbers) anyTyped = anyTyped || number.has_value();
  // One empty edit among filled ones reads 0; no button chosen counts as West or South.
  const auto at = [&](int i) { return numbers[i].value_or(0.0); };
  const bool east = *side.lonHemi == 0;
  const bool north = *side.latHemi == 0;
  Position entered{m_dEnteredLong, m_dEnteredLat};
  const std::string locator = anyTyped ? MakeLocator(DmsNumbers{at(0), at(1), at(2)}, east,
                                                     DmsNumbers{at(3), at(4), at(5)}, north, entered)
                                       : std::string();
  side.locator->SetWindowText(locator.c_str());
  if (locator.empty()) {
    ClearResults();
    return;
  }
  m_dEnteredLong = entered.lon;
  m_dEnteredLat = entered.lat;
  *side.storedLong = m_dEnteredLong;
  *side.storedLat = m_dEnteredLat;
  if (side.storedLong == &m_dTargetLong) m_bTargetSet = true;
  // The path only between the positions that both locator edits show: an
  // invalid or incomplete text there has left the other stored position behind.
  if (HoldsValidLocator(*side.otherLocator))
    ShowPath();
  else
    ClearResults();
}

void CTarnikDlg::ClearSide(const Side& side) {
  *side.lonHemi = -1;
  *side.latHemi = -1;
  UpdateData(FALSE);
  for (CEdit* edit : {side.lonDeg, side.latDeg, side.lonMin, side.latMin, side.lonSec, side.latSec})
    edit->SetWindowText("");
  ClearResults();
}

void CTarnikDlg::WriteDms(const Side& side, const DmsEntry& lon, const DmsEntry& lat) {
  WriteNumber(*side.lonDeg, lon.degrees);
  WriteNumber(*side.lonMin, lon.minutes);
  WriteNumber(*side.lonSec, lon.seconds);
  WriteNumber(*side.latDeg, lat.degrees);
  WriteNumber(*side.latMin, lat.minutes);
  WriteNumber(*side.latSec, lat.seconds);
}

void CTarnikDlg::OnChangeMyDms() {
  const BusyGuard guard(m_bBusy);
  if (guard.Entered()) RunDmsFlow(MySide());
}

void CTarnikDlg::OnChangeTargetDms() {
  const BusyGuard guard(m_bBusy);
  if (guard.Entered()) RunDmsFlow(TargetSide());
}

void CTarnikDlg::OnChangeMyLocator() {
  const BusyGuard guard(m_bBusy);
  if (!guard.Entered()) return;
  const CString text = UpperText(m_MyLocator);
  const std::string_view typed(text.GetString(), text.GetLength());
  if (!IsValidLocator(typed)) {
    ClearSide(MySide());
    return;
  }
  const Position centre = LocatorCentre(TrimLocatorText(typed));
  m_MyLong.m_value = centre.lon;
  m_MyLat.m_value = centre.lat;
  // The guard is set: the edits ShowMyQth writes raise nothing, and the
  // locator edit keeps the text as typed.
  ShowMyQth();
}

void CTarnikDlg::OnChangeTargetLocator() {
  const BusyGuard guard(m_bBusy);
  if (!guard.Entered()) return;
  const CString text = UpperText(m_TargetLocator);
  const std::string_view typed(text.GetString(), text.GetLength());
  const Side side = TargetSide();
  if (!IsValidLocator(typed)) {
    ClearSide(side);
    return;
  }
  const Position centre = LocatorCentre(TrimLocatorText(typed));
  m_dTargetLong = centre.lon;
  m_dTargetLat = centre.lat;
  m_bTargetSet = true;
  if (HoldsValidLocator(m_MyLocator))
    ShowPath();
  else
    ClearResults();
  const DmsEntry lon = SplitArcSeconds(m_dTargetLong);
  const DmsEntry lat = SplitArcSeconds(m_dTargetLat);
  m_nTargetLonHemi = lon.hemisphere;
  m_nTargetLatHemi = lat.hemisphere;
  UpdateData(FALSE);
  WriteDms(side, lon, lat);
}

void CTarnikDlg::OnHemisphere(UINT id) {
  // One row per radio pair: the first button sets index 0 (East or North),
  // the second 1 (West or South); then the side's DMS flow reads the buttons.
  struct RadioPair {
    UINT first;
    UINT second;
    int CTarnikDlg::*index;
    void (CTarnikDlg::*flow)();
  };
  static constexpr RadioPair kPairs[] = {
      {IDC_MY_EAST, IDC_MY_WEST, &CTarnikDlg::m_nMyLonHemi, &CTarnikDlg::OnChangeMyDms},
      {IDC_MY_NORTH, IDC_MY_SOUTH, &CTarnikDlg::m_nMyLatHemi, &CTarnikDlg::OnChangeMyDms},
      {IDC_TARGET_EAST, IDC_TARGET_WEST, &CTarnikDlg::m_nTargetLonHemi, &CTarnikDlg::OnChangeTargetDms},
      {IDC_TARGET_NORTH, IDC_TARGET_SOUTH, &CTarnikDlg::m_nTargetLatHemi, &CTarnikDlg::OnChangeTargetDms},
  };
  for (const RadioPair& pair : kPairs) {
    if (id != pair.first && id != pair.second) continue;
    this->*pair.index = id == pair.first ? 0 : 1;
    (this->*pair.flow)();
    return;
  }
}

void CTarnikDlg::ShowMyQth() {
  m_bNewFix = FALSE;
  if (HoldsValidLocator(m_TargetLocator))
    ShowPath();
  else
    ClearResults();
  const DmsEntry lon = SplitArcSeconds(m_MyLong.m_value);
  const DmsEntry lat = SplitArcSeconds(m_MyLat.m_value);
  m_nMyLonHemi = lon.hemisphere;
  m_nMyLatHemi = lat.hemisphere;
  UpdateData(FALSE);
  WriteDms(MySide(), lon, lat);
  if (m_nFixAge != 0) {
    CString fix;
    fix.Format("h=%.0fm   (%i sats)", m_dAltitude, m_nSats);
    m_FixText.SetWindowText(fix);
    m_UtcText.SetWindowText(m_strUtc);
  }
  OnChangeMyDms();
}

void CTarnikDlg::ShowPath() {
  if (!m_bTargetSet) {
    ClearResults();
    return;
  }
  const PathTexts path = ComputePath(m_MyLong.m_value, m_MyLat.m_value, m_dTargetLong, m_dTargetLat);
  m_Distance.SetWindowText(path.distance.c_str());
  m_Direction.SetWindowText(path.direction.c_str());
}

void CTarnikDlg::ClearResults() {
  m_Direction.SetWindowText("");
  m_Distance.SetWindowText("");
}
