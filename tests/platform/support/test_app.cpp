#include "test_app.h"

namespace {
TestApp theApp;
}

TestApp& App() { return theApp; }

const MessageMap* TestApp::GetMessageMap() const {
  static const MessageMap map{CWinApp::GetMessageMap(),
                              {
                                  MapCommand(kAppCommand, &TestApp::OnAppCommand),
                              }};
  return &map;
}

BOOL TestApp::OnModalIdle(CDialog* dialog, LONG idleCount) {
  ++m_nIdleCalls;
  // A copy: a nested run replaces the hook while this one runs.
  const auto hook = m_onModalIdle;
  return hook ? hook(dialog, idleCount) : FALSE;
}

int RunModal(CDialog& dialog, const std::function<void(CDialog&)>& action) {
  bool acted = false;
  auto outerHook = App().m_onModalIdle;
  App().m_onModalIdle = [&](CDialog* idle, LONG count) {
    if (idle != &dialog) return outerHook ? outerHook(idle, count) : FALSE;
    if (acted) {
      dialog.EndDialog(kLeftRunning);
    } else {
      acted = true;
      action(dialog);
      // Wakes the loop for the check at the next idle.
      if (dialog.ContinueModal()) dialog.PostMessage(WM_NULL);
    }
    return FALSE;
  };
  const int result = dialog.DoModal();
  App().m_onModalIdle = std::move(outerHook);
  return result;
}
