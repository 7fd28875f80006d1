#include "app/about_box.h"

#include "app/program_version.h"

#include "platform/winapp.h"
#include "res/resource.h"

#include <iterator>
#include <string>

CAboutBox::CAboutBox(WORD language) : CLangDialog(IDD_ABOUTBOX, nullptr) { m_wLanguage = language; }

const MessageMap* CAboutBox::GetMessageMap() const {
  static const MessageMap map{CLangDialog::GetMessageMap(), {}};
  return &map;
}

void CAboutBox::DoDataExchange(CDataExchange* dx) { CLangDialog::DoDataExchange(dx); }

BOOL CAboutBox::OnInitDialog() {
  const BOOL result = CLangDialog::OnInitDialog();
  // The template has the words, the resource the number: "Tarnik Version"
  // and "1.0.1.1". Wide calls keep the Russian words intact on every Windows.
  const HWND line = ::GetDlgItem(m_hWnd, IDC_ABOUT_VERSION);
  const std::string version = ProgramVersion(AfxGetResourceHandle());
  if (line && !version.empty()) {
    WCHAR words[128] = {};
    const int length = ::GetWindowTextW(line, words, static_cast<int>(std::size(words)));
    std::basic_string<WCHAR> text(words, static_cast<std::size_t>(length));
    text += WCHAR{' '};
    for (const char c : version) text += static_cast<WCHAR>(c);
    ::SetWindowTextW(line, text.c_str());
  }
  return result;
}
