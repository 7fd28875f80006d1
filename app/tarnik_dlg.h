// CTarnikDlg: the main dialog. It shows the model's texts in its controls
// and hands the model what the user does there; it owns the serial port
// reader, whose bytes it drains into the model once a second.
#pragma once

#include "app/profile_store.h"
#include "app/tarnik_model.h"
#include "app/wsjtx_grid.h"
#include "gps/com_reader.h"
#include "platform/controls.h"
#include "platform/icon.h"
#include "settings/lang_dialog.h"

#include <memory>
#include <string>
#include <vector>

class CTarnikDlg : public CLangDialog {
public:
  // `sources` replaces the reader's own byte sources (tests).
  explicit CTarnikDlg(CWnd* parent = nullptr, PortSourceFactory sources = {});
  ~CTarnikDlg() override;

  // Bytes received on the chosen port and not yet drained by the timer.
  int PendingBytes() { return m_Com.Pending(); }

protected:
  const MessageMap* GetMessageMap() const override;
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;

  void OnSysCommand(UINT id, LPARAM lParam);
  void OnPaint();
  HCURSOR OnQueryDragIcon();

  // EN_CHANGE of the six DMS edits of a side (the edit's id).
  void OnChangeMyDms(UINT id);
  void OnChangeTargetDms(UINT id);
  void OnChangeMyLocator();
  void OnChangeTargetLocator();
  // BN_CLICKED of the eight hemisphere buttons.
  void OnHemisphere(UINT id);

  void OnSelchangeComPort();
  void OnTimer(UINT_PTR id);
  void OnUseGpsTarget();
  LRESULT OnEndSession(WPARAM ending, LPARAM);

private:
  // The model's texts into the controls that differ, with the change
  // notifications of these writes ignored.
  void ShowEntry();
  void ShowLines();
  void ShowLine(const SLineWrite& write);
  void SetText(CWnd& control, const std::string& text);
  void SetRadioPair(const UINT (&pair)[2], int index);
  std::string EditText(UINT id) const;
  void ShowSaveError(const std::optional<std::uint32_t>& error);
  void SavePortAndLanguage();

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

  CButton m_UseGpsTarget;
  CStatic m_UtcText;
  CStatic m_FixText;
  CComboBox m_ComPort;
  CEdit m_Distance;
  CEdit m_Direction;
  // The window's icons, each loaded at its own size; m_hIcon is also the
  // minimised drawing and the drag image.
  CIcon m_hIcon;
  CIcon m_hSmallIcon;
  // Set while the dialog writes its own controls.
  bool m_bShowing = false;
  bool m_bUseGpsTarget = false;

  CProfileStore m_Store;
  CTarnikModel m_Model{m_Store};
  CComReader m_Com;
  // What each port number of the list opens (index 1 up): the profile's
  // [Ports] entry, else a device found at start; empty for the platform's
  // own (COMn, /dev/ttyS<n-1>).
  std::vector<std::string> m_strPortNames;
  std::vector<bool> m_bPortFound;
  // My QTH's grid to WSJT-X while the system menu's entry is on.
  std::unique_ptr<CWsjtxGrid> m_pWsjtx = std::make_unique<CWsjtxGrid>();
};
