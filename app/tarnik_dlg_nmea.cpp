// The receiver's sentences through the interpreter: fixes move My QTH, RMB
// gives the target while "Use GPS target" is on, GSV counts the satellites.
#include "app/tarnik_dlg.h"

#include <string_view>

void CTarnikDlg::InterpretLine(std::string_view line) {
  TakeGpsChanges(m_Gps.InterpretLine(line, m_bUseGpsTarget != FALSE));
}

void CTarnikDlg::AgeGpsFix() {
  GpsChanges changes = m_Gps.Tick();
  // Without a port the satellites heard are no news.
  if (m_ComSetting.m_value <= 0) changes.bStaleText = false;
  TakeGpsChanges(changes);
}

void CTarnikDlg::TakeGpsChanges(const GpsChanges& changes) {
  const CGpsState& gps = m_Gps.State();
  m_nLines = gps.m_nLines;
  m_nFixAge = gps.m_nFixAge;
  m_nSatCount = gps.m_nSatsHeard;
  if (changes.bFix) ApplyFix();
  if (changes.bTarget) ApplyTarget();
  if (changes.bStaleText) {
    CString text;
    text.Format("only %i sats", m_nSatCount);
    m_FixText.SetWindowText(text);
    // A missing device's reason comes back over it at this tick.
    m_bReasonShown = false;
  }
}

void CTarnikDlg::ApplyFix() {
  const CGpsState& gps = m_Gps.State();
  m_MyLong.m_value = gps.m_dLong;
  m_MyLat.m_value = gps.m_dLat;
  m_dAltitude = gps.m_dAltitude;
  m_nSats = gps.m_nSatsInUse;
  m_strUtc = gps.m_strUtc.c_str();
  m_bNewFix = TRUE;
}

void CTarnikDlg::ApplyTarget() {
  const CGpsState& gps = m_Gps.State();
  m_dTargetLong = gps.m_dTargetLong;
  m_dTargetLat = gps.m_dTargetLat;
  m_bTargetSet = true;
  ShowGpsTarget();
}

void CTarnikDlg::ShowGpsTarget() {
  // The hemisphere is judged on the unrounded value, so 0.3 shows East.
  const DmsEntry lon = SplitWaypointArcSeconds(m_dTargetLong);
  const DmsEntry lat = SplitWaypointArcSeconds(m_dTargetLat);
  m_nTargetLonHemi = lon.hemisphere;
  m_nTargetLatHemi = lat.hemisphere;
  UpdateData(FALSE);
  // Each write runs the target DMS flow, as typing would.
  WriteDms(TargetSide(), lon, lat);
  UpdateData(FALSE);
  OnChangeTargetDms();
}
