// The application object of a test program, and modal runs driven from its
// idle hook.
#pragma once

#include "platform/dialog.h"
#include "platform/winapp.h"

#include <functional>

// A command id that the test application handles itself.
constexpr UINT kAppCommand = 57670;

class TestApp : public CWinApp {
public:
  BOOL OnModalIdle(CDialog* dialog, LONG idleCount) override;
  void OnAppCommand() { ++m_nAppCommands; }

  // Runs whenever a modal loop is idle; TRUE asks to be called again.
  std::function<BOOL(CDialog*, LONG)> m_onModalIdle;
  int m_nIdleCalls = 0;
  int m_nAppCommands = 0;

protected:
  const MessageMap* GetMessageMap() const override;
};

TestApp& App();

// The result DoModal gives when the action left the dialog running.
constexpr int kLeftRunning = 4242;

// DoModal, with action run once on the shown dialog at the first idle. A
// dialog still running at the next idle is ended with kLeftRunning, so a
// test never hangs on a dialog its action failed to end.
int RunModal(CDialog& dialog, const std::function<void(CDialog&)>& action);
