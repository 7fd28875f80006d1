// The main dialog's life: construction, data exchange, message map,
// initialisation and teardown.
#include "app/tarnik_dlg.h"

#include "platform/ddx.h"
#include "platform/winapp.h"
#include "res/resource.h"

namespace {

constexpr UINT_PTR kDrainTimer = 1;
constexpr UINT kDrainPeriodMs = 1000;

}  // namespace

CTarnikDlg::CTarnikDlg(CWnd* parent) : CLangDialog(IDD_TARNIK_DIALOG, parent) {
  m_nComIndex = m_ComSetting.m_value;
  m_Com.KeepTrying(true);
  m_hIcon.Load(AfxGetResourceHandle(), IDR_MAINFRAME, SM_CXICON, SM_CYICON);
  m_hSmallIcon.Load(AfxGetResourceHandle(), IDR_MAINFRAME, SM_CXSMICON, SM_CYSMICON);
  m_Russian.SetEntry("Interface", "Language");
  m_Russian.Read(0);
  m_wLanguage = LanguageOfFlag(m_Russian.m_value);
}

CTarnikDlg::~CTarnikDlg() {
  if (m_ComSetting.m_value > 0) m_Com.Close();
}

const MessageMap* CTarnikDlg::GetMessageMap() const {
  static const MessageMap map{
      CLangDialog::GetMessageMap(),
      {
          MapSysCommand(&CTarnikDlg::OnSysCommand),
          MapPaint(&CTarnikDlg::OnPaint),
          MapQueryDragIcon(&CTarnikDlg::OnQueryDragIcon),
          MapNotifyIds(EN_CHANGE,
                       {IDC_MY_LON_DEG, IDC_MY_LON_MIN, IDC_MY_LON_SEC, IDC_MY_LAT_DEG, IDC_MY_LAT_MIN,
                        IDC_MY_LAT_SEC},
                       &CTarnikDlg::OnChangeMyDms),
          MapNotify(EN_CHANGE, IDC_MY_LOCATOR, &CTarnikDlg::OnChangeMyLocator),
          MapNotify(EN_CHANGE, IDC_TARGET_LOCATOR, &CTarnikDlg::OnChangeTargetLocator),
          MapNotifyIds(EN_CHANGE,
                       {IDC_TARGET_LON_DEG, IDC_TARGET_LON_MIN, IDC_TARGET_LON_SEC, IDC_TARGET_LAT_DEG,
                        IDC_TARGET_LAT_MIN, IDC_TARGET_LAT_SEC},
                       &CTarnikDlg::OnChangeTargetDms),
          MapNotifyIds(BN_CLICKED,
                       {IDC_MY_EAST, IDC_MY_WEST, IDC_MY_NORTH, IDC_MY_SOUTH, IDC_TARGET_EAST,
                        IDC_TARGET_WEST, IDC_TARGET_NORTH, IDC_TARGET_SOUTH},
                       &CTarnikDlg::OnHemisphere),
          MapNotify(CBN_SELCHANGE, IDC_COM_PORT, &CTarnikDlg::OnSelchangeComPort),
          MapTimer(&CTarnikDlg::OnTimer),
          MapNotify(BN_CLICKED, IDC_USE_GPS_TARGET, &CTarnikDlg::OnUseGpsTarget),
          MapMessage(WM_ENDSESSION, &CTarnikDlg::OnEndSession),
      }};
  return &map;
}

void CTarnikDlg::DoDataExchange(CDataExchange* dx) {
  CLangDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_USE_GPS_TARGET, m_UseGpsTarget);
  DDX_Control(dx, IDC_UTC_TEXT, m_UtcText);
  DDX_Control(dx, IDC_FIX_TEXT, m_FixText);
  DDX_Control(dx, IDC_COM_PORT, m_ComPort);
  DDX_Control(dx, IDC_TARGET_LAT_DEG, m_TargetLatDeg);
  DDX_Control(dx, IDC_TARGET_LON_DEG, m_TargetLonDeg);
  DDX_Control(dx, IDC_TARGET_LAT_SEC, m_TargetLatSec);
  DDX_Control(dx, IDC_TARGET_LON_SEC, m_TargetLonSec);
  DDX_Control(dx, IDC_TARGET_LAT_MIN, m_TargetLatMin);
  DDX_Control(dx, IDC_TARGET_LON_MIN, m_TargetLonMin);
  DDX_Control(dx, IDC_TARGET_LOCATOR, m_TargetLocator);
  DDX_Control(dx, IDC_MY_LOCATOR, m_MyLocator);
  DDX_Control(dx, IDC_MY_LAT_SEC, m_MyLatSec);
  DDX_Control(dx, IDC_MY_LON_SEC, m_MyLonSec);
  DDX_Control(dx, IDC_MY_LAT_MIN, m_MyLatMin);
  DDX_Control(dx, IDC_MY_LON_MIN, m_MyLonMin);
  DDX_Control(dx, IDC_DISTANCE, m_Distance);
  DDX_Control(dx, IDC_DIRECTION, m_Direction);
  DDX_Control(dx, IDC_MY_LAT_DEG, m_MyLatDeg);
  DDX_Control(dx, IDC_MY_LON_DEG, m_MyLonDeg);
  DDX_Radio(dx, IDC_MY_EAST, m_nMyLonHemi);
  DDX_Radio(dx, IDC_MY_NORTH, m_nMyLatHemi);
  DDX_Radio(dx, IDC_TARGET_EAST, m_nTargetLonHemi);
  DDX_Radio(dx, IDC_TARGET_NORTH, m_nTargetLatHemi);
  DDX_CBIndex(dx, IDC_COM_PORT, m_nComIndex);
  DDX_Check(dx, IDC_USE_GPS_TARGET, m_bUseGpsTarget);
}

BOOL CTarnikDlg::OnInitDialog() {
  m_ComSetting.SetEntry("GPS", "Com");
  m_ComSetting.Read(0);
  m_nComIndex = m_ComSetting.m_value;
  m_MyLong.SetEntry("GPS", "MyLong");
  m_MyLong.Read(0.0);
  m_MyLat.SetEntry("GPS", "MyLat");
  m_MyLat.Read(0.0);

  CLangDialog::OnInitDialog();

  PreparePorts();
  OpenStoredPort();
  m_bBusy = FALSE;
  StartWsjtxFromProfile();
  AddSystemMenuEntries();
  SetIcon(m_hIcon, TRUE);
  SetIcon(m_hSmallIcon, FALSE);
  ShowMyQth();
  SetTimer(kDrainTimer, kDrainPeriodMs, nullptr);
  return TRUE;
}
