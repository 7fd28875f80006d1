// The system menu entries (language flag, About box), the window icon and
// the minimised painting.
#include "app/about_box.h"
#include "app/tarnik_dlg.h"

#include "platform/paint_dc.h"
#include "res/resource.h"
#include "settings/lang_string.h"

namespace {

// The low four bits of a system command are the system's own.
constexpr UINT kCommandMask = 0xFFF0;

UINT CheckState(bool checked) { return MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED); }

}  // namespace

void CTarnikDlg::AddSystemMenuEntries() {
  CMenu* menu = GetSystemMenu(FALSE);
  if (menu == nullptr) return;
  // The system's own Close is in the system's language; a Russian dialog
  // has it in Russian too. An English dialog keeps the system's word.
  if (m_wLanguage == kRussian)
    if (const auto close = LoadLangString(IDS_CLOSE, m_wLanguage))
      menu->ModifyMenu(SC_CLOSE, MF_BYCOMMAND | MF_STRING, SC_CLOSE, close.get());
  // Appended as wide text, so that they read right whatever the ANSI code page.
  if (const auto language = LoadLangString(IDS_RUSSIAN, m_wLanguage)) {
    menu->AppendMenu(MF_SEPARATOR);
    menu->AppendMenu(MF_STRING, IDM_LANGUAGE, language.get());
    menu->CheckMenuItem(IDM_LANGUAGE, CheckState(m_Model.Settings().Russian()));
  }
  if (const auto wsjtx = LoadLangString(IDS_WSJTX, m_wLanguage)) {
    menu->AppendMenu(MF_SEPARATOR);
    menu->AppendMenu(MF_STRING, IDM_WSJTX, wsjtx.get());
    menu->CheckMenuItem(IDM_WSJTX, CheckState(m_pWsjtx->IsOn()));
  }
  if (const auto about = LoadLangString(IDS_ABOUTBOX, m_wLanguage)) {
    menu->AppendMenu(MF_SEPARATOR);
    menu->AppendMenu(MF_STRING, IDM_ABOUTBOX, about.get());
  }
}

void CTarnikDlg::OnSysCommand(UINT id, LPARAM lParam) {
  switch (id & kCommandMask) {
    case IDM_LANGUAGE: {
      // Takes effect at the next start: the check mark changes now, and the
      // UTC line says so once, in the language just chosen.
      CDialogSettings& settings = m_Model.Settings();
      settings.SetRussian(!settings.Russian());
      if (CMenu* menu = GetSystemMenu(FALSE))
        menu->CheckMenuItem(IDM_LANGUAGE, CheckState(settings.Russian()));
      // The language the next start asks for: Russian, else the user's own.
      const WORD chosen = settings.Russian() ? 1049 : 1024;
      m_UtcText.SetWindowText(LoadLangString(IDS_LANGUAGE_NEXT_START, chosen).get());
      SavePortAndLanguage();
      break;
    }
    case IDM_WSJTX:
      ToggleWsjtx();
      break;
    case IDM_ABOUTBOX: {
      CAboutBox about(m_wLanguage);
      about.DoModal();
      break;
    }
    default:
      CLangDialog::OnSysCommand(id, lParam);
  }
}

void CTarnikDlg::OnPaint() {
  if (!IsIconic()) {
    CLangDialog::OnPaint();
    return;
  }
  CPaintDC dc(this);
  SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
  const int iconWidth = ::GetSystemMetrics(SM_CXICON);
  const int iconHeight = ::GetSystemMetrics(SM_CYICON);
  RECT client{};
  GetClientRect(&client);
  const int x = (client.right - client.left - iconWidth + 1) / 2;
  const int y = (client.bottom - client.top - iconHeight + 1) / 2;
  dc.DrawIcon(x, y, m_hIcon);
}

HCURSOR CTarnikDlg::OnQueryDragIcon() { return static_cast<HCURSOR>(m_hIcon); }
