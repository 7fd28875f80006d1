// The script driver's application: it runs the real main dialog with
// DoModal and, whenever the dialog's loop is idle, takes the next line of
// standard input and acts on it. Answers go to standard output as UTF-8.
#include "app/tarnik_dlg.h"
#include "platform/winapp.h"
#include "settings/profile_location.h"
#include "tools/script/script_commands.h"
#include "tools/script/utf8_text.h"

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

namespace {

void Print(const ScriptCommands::Lines& lines) {
  for (const std::string& line : lines) std::fprintf(stdout, "%s\n", line.c_str());
  std::fflush(stdout);
}

class CTarnikScriptApp : public CWinApp {
public:
  BOOL InitInstance() override {
    m_pszProfileName = TarnikProfilePath();
    CTarnikDlg dialog(nullptr);
    m_pMainWnd = &dialog;
    m_pDialog = &dialog;
    dialog.DoModal();
    m_commands.reset();
    m_pDialog = nullptr;
    m_pMainWnd = nullptr;
    return FALSE;
  }

  // The script owns time: the dialog's own one-second timer is held back,
  // and "tick" delivers the ticks instead, so that runs are repeatable.
  BOOL PreTranslateMessage(MSG* msg) override {
    if (msg->message == WM_TIMER && m_pDialog != nullptr && msg->hwnd == m_pDialog->GetSafeHwnd())
      return TRUE;
    return CWinApp::PreTranslateMessage(msg);
  }

  BOOL OnModalIdle(CDialog* dialog, LONG) override {
    if (dialog != m_pDialog) {
      // Another modal box (the About box): report it and end it with OK.
      Print({"about " + WindowTextUtf8(dialog->GetSafeHwnd())});
      if (m_commands && m_commands->TakeAboutListing()) {
        Print(ScriptCommands::ControlLines(dialog->GetSafeHwnd()));
      }
      ::SendMessageA(dialog->GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                     reinterpret_cast<LPARAM>(::GetDlgItem(dialog->GetSafeHwnd(), IDOK)));
      return TRUE;
    }
    if (!m_commands) {
      m_commands = std::make_unique<ScriptCommands>(
          dialog->GetSafeHwnd(), [this] { Pump(); }, [this] { return m_pDialog->PendingBytes(); });
    }
    if (m_commands->Closing()) {
      // Escape was delivered and the dialog still runs: end it as Cancel does.
      m_pDialog->EndDialog(IDCANCEL);
      return TRUE;
    }
    std::string line;
    if (!std::getline(std::cin, line)) line = "close";
    Print(m_commands->Execute(line));
    return TRUE;
  }

private:
  // Handles the messages waiting, as the modal loop would.
  void Pump() {
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_QUIT) {
        ::PostQuitMessage(static_cast<int>(msg.wParam));
        return;
      }
      if (PreTranslateMessage(&msg)) continue;
      if (m_pDialog != nullptr && ::IsDialogMessageW(m_pDialog->GetSafeHwnd(), &msg)) continue;
      ::TranslateMessage(&msg);
      ::DispatchMessageW(&msg);
    }
  }

  CTarnikDlg* m_pDialog = nullptr;
  std::unique_ptr<ScriptCommands> m_commands;
};

CTarnikScriptApp theScriptApp;

}  // namespace
