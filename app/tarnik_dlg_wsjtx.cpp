// The "Send grid to WSJT-X" entry of the system menu: while on, My QTH's
// locator goes to every WSJT-X that reports to the profile's address,
// whether it came from the receiver or was typed.
#include "app/tarnik_dlg.h"
#include "app/wsjtx_grid.h"

#include "locator/locator.h"
#include "platform/winapp.h"
#include "res/resource.h"
#include "settings/lang_string.h"

#include <string>

namespace {

constexpr std::uint16_t kDefaultPort = 2237;
// A datagram flood cannot hold the window thread for long.
constexpr int kMostDatagramsPerTick = 64;
constexpr int kGridCharacters = 6;

// WSJT-X's ids are ASCII ("WSJT-X", "WSJT-X - rig"); anything else shows as '?'.
using WideText = std::basic_string<WCHAR>;

WideText AsciiText(const std::string& text) {
  WideText wide;
  for (const char c : text) wide += static_cast<WCHAR>(static_cast<unsigned char>(c) < 0x80 ? c : '?');
  return wide;
}

}  // namespace

bool CWsjtxGrid::Start(const std::string& address) {
  const std::optional<tarnik::wsjtx::SEndpoint> where = tarnik::wsjtx::ReadEndpoint(address, kDefaultPort);
  std::string error;
  m_Sender = tarnik::wsjtx::CGridSender();
  return where && m_Socket.Open(*where, error);
}

void CWsjtxGrid::Stop() { m_Socket.Close(); }

std::optional<tarnik::wsjtx::STaken> CWsjtxGrid::Poll(const std::string& grid) {
  std::optional<tarnik::wsjtx::STaken> taken;
  for (const tarnik::wsjtx::SSend& send : m_Sender.SetGrid(grid)) m_Socket.Send(send.to, send.datagram);
  std::string datagram;
  tarnik::wsjtx::SEndpoint from;
  for (int count = 0; count < kMostDatagramsPerTick && m_Socket.Receive(datagram, from); ++count) {
    tarnik::wsjtx::SHeardResult heard = m_Sender.Hear(datagram, from);
    for (const tarnik::wsjtx::SSend& send : heard.sends) m_Socket.Send(send.to, send.datagram);
    if (heard.taken) taken = std::move(heard.taken);
  }
  return taken;
}

void CTarnikDlg::StartWsjtxFromProfile() {
  CDialogSettings& settings = m_Model.Settings();
  if (AfxGetApp() == nullptr || !settings.WsjtxSend()) return;
  m_pWsjtx->Start(settings.WsjtxAddress());
}

void CTarnikDlg::ToggleWsjtx() {
  CWinApp* const app = AfxGetApp();
  CDialogSettings& settings = m_Model.Settings();
  if (m_pWsjtx->IsOn()) {
    m_pWsjtx->Stop();
  } else if (app != nullptr && !m_pWsjtx->Start(settings.WsjtxAddress())) {
    // Another program listens there (or the address is not one): said in
    // the UTC line, and the entry stays off.
    m_UtcText.SetWindowText(LoadLangString(IDS_WSJTX_FAILED, m_wLanguage).get());
  }
  // Written when it changes, so that a run that does not end normally keeps
  // it; the address too, so that the profile shows where to change it.
  if (app != nullptr) settings.WriteWsjtx(m_pWsjtx->IsOn());
  if (CMenu* menu = GetSystemMenu(FALSE))
    menu->CheckMenuItem(IDM_WSJTX, MF_BYCOMMAND | (m_pWsjtx->IsOn() ? MF_CHECKED : MF_UNCHECKED));
}

void CTarnikDlg::PollWsjtx() {
  if (!m_pWsjtx->IsOn()) return;
  const std::string grid = MakeLocator(m_Model.Entry().MyQth(), kGridCharacters);
  const std::optional<tarnik::wsjtx::STaken> taken = m_pWsjtx->Poll(grid);
  if (!taken) return;
  // Said once in the UTC line: "<instance> took <grid>", in the dialog's language.
  const auto format = LoadLangString(IDS_WSJTX_TOOK, m_wLanguage);
  if (!format) return;
  WideText text = format.get();
  for (const auto& [mark, value] :
       {std::pair<std::string, std::string>{"%1", taken->strId}, {"%2", taken->strGrid}}) {
    const std::size_t at = text.find(AsciiText(mark));
    if (at != WideText::npos) text.replace(at, mark.size(), AsciiText(value));
  }
  m_UtcText.SetWindowText(text.c_str());
}
