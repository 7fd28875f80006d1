// The receiver in the dialog: the port list, opening and closing the port,
// the one-second drain into lines, and the "Use GPS target" check box.
#include "app/tarnik_dlg.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// The line settings the receiver speaks: 4800 baud, 8N1, no flow control.
constexpr int32_t kBaud = 4800;
constexpr int32_t kByteSize = 8;

// A line this long is already past what the interpreter takes (199
// characters), so bytes beyond it are dropped instead of growing memory
// while a stream sends no line end.
constexpr int kMaxLineLength = 200;

}  // namespace

bool CTarnikDlg::OpenPort(int port) {
  m_nQuietTicks = 0;
  m_bNoDataShown = false;
  m_bReasonShown = false;
  m_Com.Open(port, kBaud, kByteSize, 0, 0, 0, 0, 0);
  // The reader runs, device or not (it keeps trying): the port is chosen.
  return m_Com.m_nPort > 0;
}

// A port whose device will not open stays chosen, at start and when picked,
// so the stored choice survives a receiver that is not plugged in; only a
// reader that cannot run at all returns the list to None.
void CTarnikDlg::OpenStoredPort() {
  if (m_ComSetting.m_nValue <= 0) return;
  const bool open = OpenPort(m_ComSetting.m_nValue);
  m_UseGpsTarget.EnableWindow(open ? TRUE : FALSE);
  if (!open) {
    m_ComSetting.m_nValue = 0;
    m_nComIndex = 0;
    UpdateData(FALSE);
  }
  if (m_Com.Failure() != EPortFailure::None) ShowPortFailure(m_Com.Failure());
}

void CTarnikDlg::OnSelchangeComPort() {
  if (m_ComSetting.m_nValue > 0) m_Com.Close();
  m_ComSetting.m_nValue = m_ComPort.GetCurSel();
  m_UseGpsTarget.EnableWindow(FALSE);
  m_FixText.SetWindowText("");
  m_UtcText.SetWindowText("");
  m_bReasonShown = false;
  if (m_ComSetting.m_nValue <= 0) {
    m_nComIndex = 0;
    SavePortAndLanguage();
    return;
  }
  if (OpenPort(m_ComSetting.m_nValue)) {
    m_UseGpsTarget.EnableWindow(TRUE);
    m_nComIndex = m_ComSetting.m_nValue;
    RememberPort(m_ComSetting.m_nValue);
  } else {
    m_ComSetting.m_nValue = 0;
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
  if (m_ComSetting.m_nValue > 0) {
    // Lines are cut in a buffer of the loop's own, since an append per byte
    // costs as much as interpreting; a line the tick cuts off waits in m_strLine.
    std::array<char, kMaxLineLength> line;
    std::size_t length = std::min<std::size_t>(m_strLine.GetLength(), line.size());
    std::copy_n(m_strLine.GetString(), length, line.data());
    for (int byte = m_Com.ReadByte(); byte != -1; byte = m_Com.ReadByte()) {
      if (byte == '\r' || byte == '\n') {
        if (length != 0) InterpretLine(std::string_view(line.data(), length));
        length = 0;
      } else if (length < line.size()) {
        line[length++] = static_cast<char>(byte);
      }
    }
    m_strLine = CString(line.data(), static_cast<int>(length));
  }
  if (m_bNewFix) ShowMyQth();
  SaveMyQthWhenDue();
  PollWsjtx();
  CLangDialog::OnTimer(id);
}

void CTarnikDlg::OnUseGpsTarget() { m_bUseGpsTarget = m_bUseGpsTarget == 0 ? TRUE : FALSE; }
