// The receiver in the dialog: the port list, opening and closing the port,
// the one-second drain into lines, and the "Use GPS target" check box.
#include "app/tarnik_dlg.h"

#include <string>
#include <string_view>

namespace {

// The line settings the receiver speaks: 4800 baud, 8N1, no flow control.
constexpr SLineSettings kReceiverLine{4800, 8, 0, 0, 0, 0, 0};

}  // namespace

bool CTarnikDlg::OpenPort(int port) {
  m_nQuietTicks = 0;
  m_bNoDataShown = false;
  m_bReasonShown = false;
  m_Com.Open(PortName(port), kReceiverLine);
  // The reader runs, device or not (it keeps trying): the port is chosen.
  return m_Com.IsOpen();
}

// A port whose device will not open stays chosen, at start and when picked,
// so the stored choice survives a receiver that is not plugged in; only a
// reader that cannot run at all returns the list to None.
void CTarnikDlg::OpenStoredPort() {
  if (m_ComSetting.m_value <= 0) return;
  const bool open = OpenPort(m_ComSetting.m_value);
  m_UseGpsTarget.EnableWindow(open ? TRUE : FALSE);
  if (!open) {
    m_ComSetting.m_value = 0;
    m_nComIndex = 0;
    UpdateData(FALSE);
  }
  if (m_Com.Failure() != EPortFailure::None) ShowPortFailure(m_Com.Failure());
}

void CTarnikDlg::OnSelchangeComPort() {
  if (m_ComSetting.m_value > 0) m_Com.Close();
  m_ComSetting.m_value = m_ComPort.GetCurSel();
  m_UseGpsTarget.EnableWindow(FALSE);
  m_FixText.SetWindowText("");
  m_UtcText.SetWindowText("");
  m_bReasonShown = false;
  if (m_ComSetting.m_value <= 0) {
    m_nComIndex = 0;
    SavePortAndLanguage();
    return;
  }
  if (OpenPort(m_ComSetting.m_value)) {
    m_UseGpsTarget.EnableWindow(TRUE);
    m_nComIndex = m_ComSetting.m_value;
    RememberPort(m_ComSetting.m_value);
  } else {
    m_ComSetting.m_value = 0;
    m_nComIndex = 0;
    UpdateData(FALSE);
  }
  if (m_Com.Failure() != EPortFailure::None) ShowPortFailure(m_Com.Failure());
  SavePortAndLanguage();
}

void CTarnikDlg::OnTimer(UINT_PTR id) {
  // The fix ages before this second's lines can renew it.
  AgeGpsFix();
  // After the fix has aged, so that a silent port's "No data" is what stays.
  NoteReceiving();
  if (m_ComSetting.m_value > 0) {
    // A line the tick cuts off waits in the cutter for the next one.
    std::string received;
    m_Com.Drain(received);
    m_LineCutter.Cut(received, [this](std::string_view line) { InterpretLine(line); });
  }
  if (m_bNewFix) ShowMyQth();
  SaveMyQthWhenDue();
  PollWsjtx();
  CLangDialog::OnTimer(id);
}

void CTarnikDlg::OnUseGpsTarget() { m_bUseGpsTarget = m_bUseGpsTarget == 0 ? TRUE : FALSE; }
