// Which device each port number opens, the port list's texts on Linux, and
// what the fix line says when a port will not open or stays silent.
#include "app/port_list_width.h"
#include "app/tarnik_dlg.h"
#include "platform/winapp.h"
#include "res/resource.h"
#include "settings/lang_string.h"

#include <algorithm>
#include <string>
#include <vector>

#ifndef _WIN32
#include "gps/port_discovery_posix.h"

#include <filesystem>
#endif

namespace {

// A receiver at 4800 baud sends every second: five silent ticks mean that
// nothing is coming.
constexpr int kNoDataTicks = 5;
constexpr int kPortCount = 9;

#ifndef _WIN32
std::string SameDevice(const std::string& name) {
  std::error_code error;
  const auto resolved = std::filesystem::canonical(name, error);
  return error ? name : resolved.string();
}

std::string UserPortEntry(int port) {
  const std::string entry = "COM" + std::to_string(port);
  return AfxGetApp()->GetProfileString("Ports", entry.c_str(), "").GetString();
}
#endif

}  // namespace

void CTarnikDlg::PreparePorts() {
#ifndef _WIN32
  std::vector<std::string> taken;
  for (int port = 1; port <= kPortCount; ++port) {
    m_strPortNames[port] = UserPortEntry(port);
    m_bPortFound[port] = false;
    if (!m_strPortNames[port].empty()) taken.push_back(SameDevice(m_strPortNames[port]));
  }
  // The numbers without an entry go, in order, to what is present and not
  // already named by an entry.
  const auto found = tarnik::gps::DiscoverPorts(kPortCount);
  std::size_t next = 0;
  for (int port = 1; port <= kPortCount; ++port) {
    if (!m_strPortNames[port].empty()) continue;
    while (next < found.size() &&
           std::find(taken.begin(), taken.end(), SameDevice(found[next].strName)) != taken.end())
      ++next;
    if (next == found.size()) break;
    m_strPortNames[port] = found[next++].strName;
    m_bPortFound[port] = true;
  }
  m_Com.SetPortNames([this](int32_t port) {
    return port >= 1 && port <= kPortCount ? m_strPortNames[port] : std::string();
  });
  LabelPortList();
#endif
  FitDroppedWidth(m_ComPort.m_hWnd);
}

// "Com2 u-blox 7 (ttyACM0)": the template's item followed by what it opens.
void CTarnikDlg::LabelPortList() {
#ifndef _WIN32
  const int count = m_ComPort.GetCount();
  if (count <= 1) return;
  std::vector<CString> items;
  for (int index = 0; index < count; ++index) {
    CString text;
    m_ComPort.GetLBText(index, text);
    if (index >= 1 && index <= kPortCount && !m_strPortNames[index].empty())
      text += (" " + tarnik::gps::DescribePortName(m_strPortNames[index])).c_str();
    items.push_back(text);
  }
  const int selected = m_ComPort.GetCurSel();
  m_ComPort.ResetContent();
  for (const CString& text : items) m_ComPort.AddString(text);
  m_ComPort.SetCurSel(selected);
#endif
}

// A found device that was chosen is written under its stable name, so the
// stored port number finds the same receiver after a restart or replug.
void CTarnikDlg::RememberPort(int port) {
  if (port < 1 || port > kPortCount || !m_bPortFound[port]) return;
  const std::string entry = "COM" + std::to_string(port);
  if (AfxGetApp()->WriteProfileString("Ports", entry.c_str(), m_strPortNames[port].c_str()))
    m_bPortFound[port] = false;
}

void CTarnikDlg::ShowPortFailure() {
  UINT id = IDS_PORT_FAILED;
  switch (m_Com.Failure()) {
    case EPortFailure::InUse:
#ifdef _WIN32
      id = IDS_PORT_IN_USE;
#else
      id = IDS_PORT_IN_USE_GPSD;
#endif
      break;
    case EPortFailure::NoPermission:
      id = IDS_PORT_NO_PERMISSION;
      break;
    case EPortFailure::NoDevice:
      id = IDS_PORT_NO_DEVICE;
      break;
    default:
      break;
  }
  m_FixText.SetWindowText(LoadLangString(id, m_wLanguage).get());
}

// Called at each tick before the drain: the ring holds what arrived since
// the last one.
void CTarnikDlg::NoteReceiving() {
  if (m_ComSetting.m_nValue <= 0) return;
  if (m_Com.Pending() > 0) {
    m_nQuietTicks = 0;
    if (m_bNoDataShown) m_FixText.SetWindowText("");
    m_bNoDataShown = false;
    return;
  }
  if (++m_nQuietTicks == kNoDataTicks) {
    m_FixText.SetWindowText(LoadLangString(IDS_PORT_NO_DATA, m_wLanguage).get());
    m_bNoDataShown = true;
  }
}
