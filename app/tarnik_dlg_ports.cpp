// Which device each port number opens, and the port list's texts.
#include "app/port_list_width.h"
#include "app/tarnik_dlg.h"
#include "gps/port_discovery.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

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

}  // namespace

void CTarnikDlg::PreparePorts() {
  m_strPortNames.assign(kMostPorts + 1, std::string());
  m_bPortFound.assign(kMostPorts + 1, false);
  std::vector<std::string> labels(kMostPorts + 1);
  std::vector<std::string> taken;
  int last = 0;
  for (int port = 1; port <= kMostPorts; ++port) {
    m_strPortNames[port] = m_Model.Settings().PortEntry(port);
    if (m_strPortNames[port].empty()) continue;
    taken.push_back(tarnik::gps::PortIdentity(m_strPortNames[port]));
    labels[port] = tarnik::gps::DescribePortName(m_strPortNames[port]);
    last = port;
  }
  const auto found = tarnik::gps::DiscoverPorts(kMostPorts);
  // A stored choice without an entry meant COM<n> before the list offered
  // what is present, and keeps that meaning.
  const int stored = m_Model.Settings().Port();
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
  m_ComPort.SetCurSel(m_Model.Settings().Port());
}

// A found device that was chosen is written under its stable name, so the
// stored port number finds the same receiver after a restart or replug.
void CTarnikDlg::RememberPort(int port) {
  if (port < 1 || port >= static_cast<int>(m_bPortFound.size()) || !m_bPortFound[port]) return;
  if (m_Model.Settings().WritePortEntry(port, m_strPortNames[port])) m_bPortFound[port] = false;
}
