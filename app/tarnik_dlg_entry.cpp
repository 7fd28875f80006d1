// Position entry: the DMS edits, hemisphere buttons and locator edits of
// both sides handed to the model, and the model's texts shown in them and
// in the distance and direction edits.
#include "app/tarnik_dlg.h"

#include "res/resource.h"

namespace {

// The controls of one side, in the model's order of the DMS fields.
struct SideIds {
  ESide side;
  UINT dms[kDmsFields];
  UINT locator;
  // Each pair's buttons for index 0 and 1.
  UINT lonPair[2];
  UINT latPair[2];
};

constexpr SideIds kSides[] = {
    {ESide::My,
     {IDC_MY_LON_DEG, IDC_MY_LON_MIN, IDC_MY_LON_SEC, IDC_MY_LAT_DEG, IDC_MY_LAT_MIN, IDC_MY_LAT_SEC},
     IDC_MY_LOCATOR,
     {IDC_MY_EAST, IDC_MY_WEST},
     {IDC_MY_NORTH, IDC_MY_SOUTH}},
    {ESide::Target,
     {IDC_TARGET_LON_DEG, IDC_TARGET_LON_MIN, IDC_TARGET_LON_SEC, IDC_TARGET_LAT_DEG, IDC_TARGET_LAT_MIN,
      IDC_TARGET_LAT_SEC},
     IDC_TARGET_LOCATOR,
     {IDC_TARGET_EAST, IDC_TARGET_WEST},
     {IDC_TARGET_NORTH, IDC_TARGET_SOUTH}},
};

const SideIds& IdsOf(ESide side) { return kSides[side == ESide::My ? 0 : 1]; }

int FieldOf(const SideIds& ids, UINT id) {
  for (int field = 0; field < kDmsFields; ++field)
    if (ids.dms[field] == id) return field;
  return kLonDeg;
}

}  // namespace

std::string CTarnikDlg::EditText(UINT id) const {
  CString text;
  GetDlgItem(static_cast<int>(id))->GetWindowText(text);
  return std::string(text.GetString(), static_cast<std::size_t>(text.GetLength()));
}

void CTarnikDlg::SetText(CWnd& control, const std::string& text) {
  CString shown;
  control.GetWindowText(shown);
  if (std::string(shown.GetString(), static_cast<std::size_t>(shown.GetLength())) == text) return;
  const bool showing = m_bShowing;
  m_bShowing = true;
  control.SetWindowText(text.c_str());
  m_bShowing = showing;
}

// Index 0 checks the pair's first button (East or North), 1 the second;
// -1 neither.
void CTarnikDlg::SetRadioPair(const UINT (&pair)[2], int index) {
  for (int i = 0; i < 2; ++i)
    SendDlgItemMessage(static_cast<int>(pair[i]), BM_SETCHECK, index == i ? BST_CHECKED : BST_UNCHECKED, 0);
  // Unchecking a radio button takes its tab stop (the stop goes with the
  // check), so a pair left without a choice would drop out of the Tab
  // order: its first button keeps the stop instead.
  if (index == 0 || index == 1) return;
  const HWND first = GetDlgItem(static_cast<int>(pair[0]))->GetSafeHwnd();
  ::SetWindowLongPtrA(first, GWL_STYLE, ::GetWindowLongPtrA(first, GWL_STYLE) | WS_TABSTOP);
}

void CTarnikDlg::ShowEntry() {
  const CQthEntry& entry = m_Model.Entry();
  for (const SideIds& ids : kSides) {
    const CQthSide& side = entry.Side(ids.side);
    for (int field = 0; field < kDmsFields; ++field)
      SetText(*GetDlgItem(static_cast<int>(ids.dms[field])), side.Dms(field));
    SetText(*GetDlgItem(static_cast<int>(ids.locator)), side.Locator());
    SetRadioPair(ids.lonPair, side.LonHemisphere());
    SetRadioPair(ids.latPair, side.LatHemisphere());
  }
  SetText(m_Distance, entry.Distance());
  SetText(m_Direction, entry.Direction());
  ShowLines();
}

void CTarnikDlg::OnChangeMyDms(UINT id) {
  if (m_bShowing) return;
  m_Model.TypeDms(ESide::My, FieldOf(IdsOf(ESide::My), id), EditText(id));
  ShowEntry();
}

void CTarnikDlg::OnChangeTargetDms(UINT id) {
  if (m_bShowing) return;
  m_Model.TypeDms(ESide::Target, FieldOf(IdsOf(ESide::Target), id), EditText(id));
  ShowEntry();
}

void CTarnikDlg::OnChangeMyLocator() {
  if (m_bShowing) return;
  m_Model.TypeLocator(ESide::My, EditText(IDC_MY_LOCATOR));
  ShowEntry();
}

void CTarnikDlg::OnChangeTargetLocator() {
  if (m_bShowing) return;
  m_Model.TypeLocator(ESide::Target, EditText(IDC_TARGET_LOCATOR));
  ShowEntry();
}

void CTarnikDlg::OnHemisphere(UINT id) {
  for (const SideIds& ids : kSides) {
    for (const auto* pair : {&ids.lonPair, &ids.latPair}) {
      if (id != (*pair)[0] && id != (*pair)[1]) continue;
      m_Model.ChooseHemisphere(ids.side, pair == &ids.lonPair, id == (*pair)[0] ? 0 : 1);
      ShowEntry();
      return;
    }
  }
}
