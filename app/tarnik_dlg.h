// CTarnikDlg: the main dialog. It owns everything by value: the controls,
// the persistent settings, the serial port reader and the last GPS fix.
#pragma once

#include "app/wsjtx_grid.h"
#include "gps/com_reader.h"
#include "gps/line_cutter.h"
#include "gps/nmea_interpreter.h"
#include "locator/dms.h"
#include "locator/locator.h"
#include "platform/controls.h"
#include "platform/icon.h"
#include "settings/lang_dialog.h"
#include "settings/profile_setting.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CTarnikDlg : public CLangDialog {
public:
  explicit CTarnikDlg(CWnd* parent = nullptr);
  ~CTarnikDlg() override;

  // The order of the members decides the order of the write-back at the
  // end: Language, Com, MyLat, MyLong.
  CButton m_UseGpsTarget;
  CStatic m_UtcText;
  CStatic m_FixText;
  CComboBox m_ComPort;
  CEdit m_TargetLatDeg;
  CEdit m_TargetLonDeg;
  CEdit m_TargetLatSec;
  CEdit m_TargetLonSec;
  CEdit m_TargetLatMin;
  CEdit m_TargetLonMin;
  CEdit m_TargetLocator;
  CEdit m_MyLocator;
  CEdit m_MyLatSec;
  CEdit m_MyLonSec;
  CEdit m_MyLatMin;
  CEdit m_MyLonMin;
  CEdit m_Distance;
  CEdit m_Direction;
  CEdit m_MyLatDeg;
  CEdit m_MyLonDeg;
  int m_nMyLonHemi = -1;
  int m_nMyLatHemi = -1;
  int m_nTargetLonHemi = -1;
  int m_nTargetLatHemi = -1;
  int m_nComIndex = 0;
  BOOL m_bUseGpsTarget = FALSE;
  // The window's icons, each loaded at its own size; m_hIcon is also the
  // minimised drawing and the drag image.
  CIcon m_hIcon;
  CIcon m_hSmallIcon;
  BOOL m_bBusy = FALSE;
  CProfileReal m_MyLong;
  CProfileReal m_MyLat;
  double m_dAltitude = 0.0;
  double m_dTargetLong = 0.0;
  double m_dTargetLat = 0.0;
  // False until a target is first entered: no path is ever computed from a
  // position that was never set.
  bool m_bTargetSet = false;
  double m_dEnteredLong = 0.0;
  double m_dEnteredLat = 0.0;
  // Satellites in use from the last fix, and heard in the latest GSV sequences.
  int m_nSats = 0;
  int m_nSatCount = 0;
  CComReader m_Com;
  CProfileInt m_ComSetting;
  CProfileInt m_Russian;
  CLineCutter m_LineCutter;
  CString m_strUtc;
  int m_nLines = 0;
  int m_nFixAge = 0;
  BOOL m_bNewFix = FALSE;
  // The interpreter's own state; the members above show what it reported.
  CNmeaInterpreter m_Gps;

  // What each port number of the list opens (index 1 up): the profile's
  // [Ports] entry, else a device found at start; empty for the platform's
  // own (COMn, /dev/ttyS<n-1>).
  std::vector<std::string> m_strPortNames;
  std::vector<bool> m_bPortFound;
  // Timer ticks since My QTH was last written, up to the period between
  // writes: a moving receiver writes it at most that often.
  static constexpr int kQthSavePeriod = 5;
  int m_nQthSaveTicks = kQthSavePeriod;
  // The failed write's error last shown in the UTC line; 0 after a write
  // that succeeded, so that each new failure is said once.
  DWORD m_dwSaveError = ERROR_SUCCESS;
  // My QTH's grid to WSJT-X while the system menu's entry is on.
  std::unique_ptr<CWsjtxGrid> m_pWsjtx = std::make_unique<CWsjtxGrid>();

  // Ticks of the open port without a received byte.
  int m_nQuietTicks = 0;
  // The fix line says "No data" or why the chosen port's device is not
  // there; the first bytes clear it.
  bool m_bNoDataShown = false;
  bool m_bReasonShown = false;
  EPortFailure m_eShownFailure = EPortFailure::None;

  // The receiver's lines: one call per complete line, without its CR/LF.
  void InterpretLine(std::string_view line);
  // One second of the fix's freshness, from the timer.
  void AgeGpsFix();
  void ApplyFix();
  void ApplyTarget();
  void ShowGpsTarget();

  void ShowMyQth();
  void ShowPath();
  void ClearResults();

protected:
  const MessageMap* GetMessageMap() const override;
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;

  void OnSysCommand(UINT id, LPARAM lParam);
  void OnPaint();
  HCURSOR OnQueryDragIcon();

  void OnChangeMyDms();
  void OnChangeMyLocator();
  void OnChangeTargetLocator();
  void OnChangeTargetDms();
  // BN_CLICKED of the eight hemisphere buttons.
  void OnHemisphere(UINT id);

  void OnSelchangeComPort();
  void OnTimer(UINT_PTR id);
  void OnUseGpsTarget();
  LRESULT OnEndSession(WPARAM ending, LPARAM);

private:
  // The controls and stored position of one side, My QTH or Target QTH,
  // which the twin entry flows share.
  struct Side {
    CEdit* lonDeg;
    CEdit* lonMin;
    CEdit* lonSec;
    CEdit* latDeg;
    CEdit* latMin;
    CEdit* latSec;
    int* lonHemi;
    int* latHemi;
    CEdit* locator;
    CEdit* otherLocator;
    double* storedLong;
    double* storedLat;
  };
  Side MySide();
  Side TargetSide();

  void RunDmsFlow(const Side& side);
  void ClearSide(const Side& side);
  void WriteDms(const Side& side, const DmsEntry& lon, const DmsEntry& lat);
  static bool HoldsValidLocator(const CEdit& edit);

  void AddSystemMenuEntries();
  void StartWsjtxFromProfile();
  void ToggleWsjtx();
  void PollWsjtx();
  bool OpenPort(int port);
  // The device a port number opens.
  std::string PortName(int port) const;
  void OpenStoredPort();
  void PreparePorts();
  void LabelPortList(int count, const std::vector<std::string>& labels);
  void RememberPort(int port);
  void ShowPortFailure(EPortFailure failure);
  void NoteReceiving();
  void TakeGpsChanges(const GpsChanges& changes);

  // The settings written while the dialog runs (tarnik_dlg_settings.cpp).
  void SavePortAndLanguage();
  void SaveMyQthWhenDue();
  DWORD SaveAll();
  void ShowSaveResult(DWORD error);
};
