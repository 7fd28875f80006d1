// Which device each port number opens, the port list's texts, and what the
// fix line says when a port will not open or stays silent.
#include "app/port_list_width.h"
#include "app/tarnik_dlg.h"
#include "gps/port_discovery.h"
#include "platform/winapp.h"
#include "res/resource.h"
#include "settings/lang_string.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// A receiver at 4800 baud sends every second: five silent ticks mean that
// nothing is coming.
constexpr int kNoDataTicks = 5;
// The template's list: None, then Com1 to Com9.
constexpr int kTemplatePorts = 9;
#ifdef _WIN32
// Windows lists the ports present, which may be more than the template's,
// with any COM number; Linux keeps the template's list.
constexpr bool kListsPresentPorts = true;
constexpr int kMostPorts = 32;
#else
constexpr bool kListsPresentPorts = false;
constexpr int kMostPorts = kTemplatePorts;
#endif

std::string UserPortEntry(int port) {
  const std::string entry = "COM" + std::to_string(port);
  return AfxGetApp()->GetProfileString("Ports", entry.c_str(), "").GetString();
}

}  // namespace

void CTarnikDlg::PreparePorts() {
  m_strPortNames.assign(kMostPorts + 1, std::string());
  m_bPortFound.assign(kMostPorts + 1, false);
  std::vector<std::string> labels(kMostPorts + 1);
  std::vector<std::string> taken;
  int last = 0;
  for (int port = 1; port <= kMostPorts; ++port) {
    m_strPortNames[port] = UserPortEntry(port);
    if (m_strPortNames[port].empty()) continue;
    taken.push_back(tarnik::gps::PortIdentity(m_strPortNames[port]));
    labels[port] = tarnik::gps::DescribePortName(m_strPortNames[port]);
    last = port;
  }
  const auto found = tarnik::gps::DiscoverPorts(kMostPorts);
  // A stored choice without an entry meant COM<n> before the list offered
  // what is present, and keeps that meaning.
  const int stored = m_ComSetting.m_value;
  if (kListsPresentPorts && !found.empty() && stored >= 1 && stored <= kMostPorts &&
      m_strPortNames[stored].empty()) {
    m_strPortNames[stored] = "COM" + std::to_string(stored);
    taken.push_back(tarnik::gps::PortIdentity(m_strPortNames[stored]));
    labels[stored] = tarnik::gps::DescribePortName(m_strPortNames[stored]);
    last = std::max(last, stored);
  }
  // The numbers without an entry go, in order, to what is present and not
  // already named by an entry.
  std::size_t next = 0;
  for (int port = 1; port <= kMostPorts; ++port) {
    if (!m_strPortNames[port].empty()) continue;
    while (next < found.size() && std::find(taken.begin(), taken.end(),
                                            tarnik::gps::PortIdentity(found[next].strName)) != taken.end())
      ++next;
    if (next == found.size()) break;
    m_strPortNames[port] = found[next].strName;
    labels[port] = found[next++].strLabel;
    m_bPortFound[port] = true;
    last = port;
  }
  // Where the list shows what is present, a stored choice keeps its place
  // even while its device is away; with nothing found the template's
  // numbers stay.
  int count = kTemplatePorts;
  if (kListsPresentPorts && !found.empty()) count = std::min(kMostPorts, std::max(last, stored));
  LabelPortList(count, labels);
  FitDroppedWidth(m_ComPort.m_hWnd);
}

std::string CTarnikDlg::PortName(int port) const {
  if (port >= 1 && port < static_cast<int>(m_strPortNames.size()) && !m_strPortNames[port].empty())
    return m_strPortNames[port];
  return tarnik::gps::PlatformPortName(port);
}

// "Com2 u-blox 7 (ttyACM0)", "Com2 COM12 u-blox GNSS receiver": the
// template's item followed by what it opens.
void CTarnikDlg::LabelPortList(int count, const std::vector<std::string>& labels) {
  const int templateCount = m_ComPort.GetCount();
  if (templateCount <= 1) return;
  std::vector<CString> items;
  for (int index = 0; index <= count; ++index) {
    CString text;
    if (index < templateCount)
      m_ComPort.GetLBText(index, text);
    else
      text = ("Com" + std::to_string(index)).c_str();
    if (index >= 1 && !labels[index].empty()) text += (" " + labels[index]).c_str();
    items.push_back(text);
  }
  m_ComPort.ResetContent();
  for (const CString& text : items) m_ComPort.AddString(text);
  m_ComPort.SetCurSel(m_nComIndex);
}

// A found device that was chosen is written under its stable name, so the
// stored port number finds the same receiver after a restart or replug.
void CTarnikDlg::RememberPort(int port) {
  if (port < 1 || port >= static_cast<int>(m_bPortFound.size()) || !m_bPortFound[port]) return;
  const std::string entry = "COM" + std::to_string(port);
  if (AfxGetApp()->WriteProfileString("Ports", entry.c_str(), m_strPortNames[port].c_str()))
    m_bPortFound[port] = false;
}

void CTarnikDlg::ShowPortFailure(EPortFailure failure) {
  UINT id = IDS_PORT_FAILED;
  switch (failure) {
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
    case EPortFailure::NoThread:
      id = IDS_PORT_NO_THREAD;
      break;
    default:
      break;
  }
  m_FixText.SetWindowText(LoadLangString(id, m_wLanguage).get());
  m_bReasonShown = true;
  m_eShownFailure = failure;
}

// Called at each tick before the drain: the ring holds what arrived since
// the last one. While the chosen port's device is not there, the reader
// tries it again and the fix line says why it is missing.
void CTarnikDlg::NoteReceiving() {
  if (m_ComSetting.m_value <= 0) return;
  if (m_Com.Pending() > 0) {
    m_nQuietTicks = 0;
    if (m_bNoDataShown || m_bReasonShown) m_FixText.SetWindowText("");
    m_bNoDataShown = false;
    m_bReasonShown = false;
    return;
  }
  if (!m_Com.Connected()) {
    m_nQuietTicks = 0;
    m_bNoDataShown = false;
    const EPortFailure failure = m_Com.Failure();
    if (failure != EPortFailure::None && (!m_bReasonShown || failure != m_eShownFailure))
      ShowPortFailure(failure);
    return;
  }
  if (m_bReasonShown) {
    m_FixText.SetWindowText("");
    m_bReasonShown = false;
  }
  if (++m_nQuietTicks == kNoDataTicks) {
    m_FixText.SetWindowText(LoadLangString(IDS_PORT_NO_DATA, m_wLanguage).get());
    m_bNoDataShown = true;
  }
}
