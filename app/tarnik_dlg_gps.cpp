// The receiver in the dialog: opening and closing the chosen port, the
// one-second drain into the model, the fix and UTC lines, and the "Use GPS
// target" check box.
#include "app/tarnik_dlg.h"

#include "settings/lang_string.h"

#include <string>

namespace {

// The line settings the receiver speaks: 4800 baud, 8N1, no flow control.
constexpr SLineSettings kReceiverLine{4800, 8, 0, 0, 0, 0, 0};

}  // namespace

bool CTarnikDlg::OpenPort(int port) {
  m_Model.OpenPort();
  m_Com.Open(PortName(port), kReceiverLine);
  // The reader runs, device or not (it keeps trying): the port is chosen.
  return m_Com.IsOpen();
}

void CTarnikDlg::ShowPortFailure(EPortFailure failure) {
  m_Model.Lines().ShowPortFailure(failure);
  ShowLines();
}

// A port whose device will not open stays chosen, at start and when picked,
// so the stored choice survives a receiver that is not plugged in; only a
// reader that cannot run at all returns the list to None.
void CTarnikDlg::OpenStoredPort() {
  CDialogSettings& settings = m_Model.Settings();
  if (settings.Port() <= 0) return;
  const bool open = OpenPort(settings.Port());
  m_UseGpsTarget.EnableWindow(open ? TRUE : FALSE);
  if (!open) {
    settings.SetPort(0);
    m_ComPort.SetCurSel(0);
  }
  if (m_Com.Failure() != EPortFailure::None) ShowPortFailure(m_Com.Failure());
}

void CTarnikDlg::OnSelchangeComPort() {
  CDialogSettings& settings = m_Model.Settings();
  if (settings.Port() > 0) m_Com.Close();
  settings.SetPort(m_ComPort.GetCurSel());
  m_UseGpsTarget.EnableWindow(FALSE);
  m_Model.Lines().ChoosePort();
  ShowLines();
  if (settings.Port() <= 0) {
    SavePortAndLanguage();
    return;
  }
  if (OpenPort(settings.Port())) {
    m_UseGpsTarget.EnableWindow(TRUE);
    RememberPort(settings.Port());
  } else {
    settings.SetPort(0);
    m_ComPort.SetCurSel(0);
  }
  if (m_Com.Failure() != EPortFailure::None) ShowPortFailure(m_Com.Failure());
  SavePortAndLanguage();
}

void CTarnikDlg::OnTimer(UINT_PTR id) {
  SReceiverStatus status;
  std::string received;
  status.chosen = m_Model.Settings().Port() > 0;
  if (status.chosen) {
    status.pending = m_Com.Pending();
    status.connected = m_Com.Connected();
    status.failure = m_Com.Failure();
    m_Com.Drain(received);
  }
  m_Model.Tick(status, received, m_bUseGpsTarget);
  ShowEntry();
  ShowSaveError(m_Model.SaveMyQthWhenDue());
  PollWsjtx();
  CLangDialog::OnTimer(id);
}

void CTarnikDlg::OnUseGpsTarget() { m_bUseGpsTarget = !m_bUseGpsTarget; }

void CTarnikDlg::ShowLines() {
  for (const SLineWrite& write : m_Model.Lines().TakeWrites()) ShowLine(write);
}

void CTarnikDlg::ShowLine(const SLineWrite& write) {
  CWnd& line = write.line == EStatusLine::Fix ? static_cast<CWnd&>(m_FixText) : m_UtcText;
  if (write.id == 0) {
    line.SetWindowText(write.text.c_str());
    return;
  }
  const auto text = LoadLangString(write.id, m_wLanguage);
  line.SetWindowText(text.get());
}
