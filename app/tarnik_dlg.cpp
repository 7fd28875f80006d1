// The main dialog's life: construction, data exchange, message map,
// initialisation and teardown.
#include "app/tarnik_dlg.h"

#include "platform/ddx.h"
#include "platform/winapp.h"
#include "res/resource.h"

namespace {

constexpr UINT_PTR kDrainTimer = 1;
// One tick a second, so the five ticks between writes of My QTH and the five silent ones before
// "No data" last about five seconds.
constexpr UINT kDrainPeriodMs = 1000;

}  // namespace

CTarnikDlg::CTarnikDlg(CWnd* parent, PortSourceFactory sources) : CLangDialog(IDD_TARNIK_DIALOG, parent) {
  // An empty factory leaves m_Com with the source it already has.
  if (sources) m_Com.SetSourceFactory(std::move(sources));
  m_Com.KeepTrying(true);
  m_hIcon.Load(AfxGetResourceHandle(), IDR_MAINFRAME, SM_CXICON, SM_CYICON);
  m_hSmallIcon.Load(AfxGetResourceHandle(), IDR_MAINFRAME, SM_CXSMICON, SM_CYSMICON);
  m_Model.Load();
  // Needs the loaded settings: before Load the language flag is 0 whatever the profile holds.
  m_wLanguage = LanguageOfFlag(m_Model.Settings().Russian() ? 1 : 0);
}

// What is still pending is written back as the dialog goes.
CTarnikDlg::~CTarnikDlg() {
  // Port 0 means none chosen. A chosen port is closed before the settings are saved.
  if (m_Model.Settings().Port() > 0) m_Com.Close();
  // Writes only values that still differ from the stored ones; the error is dropped, as there is
  // no dialog left to show it.
  m_Model.SaveAll();
}

const MessageMap* CTarnikDlg::GetMessageMap() const {
  // Built at the first call and shared by later ones; it is static because its address is
  // returned. The six DMS edits of a side share one handler, and so do the eight hemisphere
  // buttons. The base class's map is linked in for messages not listed here.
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

// The controls the dialog writes or lists; the entry's edits and buttons
// are reached by id.
void CTarnikDlg::DoDataExchange(CDataExchange* dx) {
  CLangDialog::DoDataExchange(dx);
  // Ties each member to its control's window; a member used before this has no window to act on.
  DDX_Control(dx, IDC_USE_GPS_TARGET, m_UseGpsTarget);
  DDX_Control(dx, IDC_UTC_TEXT, m_UtcText);
  DDX_Control(dx, IDC_FIX_TEXT, m_FixText);
  DDX_Control(dx, IDC_COM_PORT, m_ComPort);
  DDX_Control(dx, IDC_DISTANCE, m_Distance);
  DDX_Control(dx, IDC_DIRECTION, m_Direction);
}

BOOL CTarnikDlg::OnInitDialog() {
  // Must come first: the base call runs the data exchange that attaches m_ComPort and the other
  // controls used below.
  CLangDialog::OnInitDialog();
  // The stored port number is also the item's index. Selecting by code sends no CBN_SELCHANGE, so
  // the port is opened separately below.
  m_ComPort.SetCurSel(m_Model.Settings().Port());

  PreparePorts();
  OpenStoredPort();
  StartWsjtxFromProfile();
  AddSystemMenuEntries();
  // TRUE sets the large icon, FALSE the small one.
  SetIcon(m_hIcon, TRUE);
  SetIcon(m_hSmallIcon, FALSE);
  m_Model.Start();
  ShowEntry();
  // Started last, so the first tick finds the ports, the model and the entry already set up.
  SetTimer(kDrainTimer, kDrainPeriodMs, nullptr);
  // TRUE leaves it to Windows to give the first control the focus.
  return TRUE;
}
