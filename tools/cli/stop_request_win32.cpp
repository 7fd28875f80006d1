/*
 * Lets a run sleep in Wait until a console control event arrives: the handler sets the event that
 * the constructor created and published through the global.
 */
#include "tools/cli/stop_request.h"

#include <windows.h>

namespace tarnik::cli {

namespace {

// The console's handler runs on a thread of its own and knows no object.
HANDLE g_hStopEvent = nullptr;

BOOL WINAPI OnConsoleControl(DWORD) {
  SetEvent(g_hStopEvent);
  return TRUE;
}

}  // namespace

struct CStopRequest::CState {
  HANDLE m_hEvent;
};

CStopRequest::CStopRequest() : m_pState(std::make_unique<CState>()) {
  // Manual reset: once set it stays set, so later waits succeed at once.
  m_pState->m_hEvent = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  g_hStopEvent = m_pState->m_hEvent;
  if (g_hStopEvent != nullptr) SetConsoleCtrlHandler(OnConsoleControl, TRUE);
}

CStopRequest::~CStopRequest() {
  if (m_pState->m_hEvent == nullptr) return;
  SetConsoleCtrlHandler(OnConsoleControl, FALSE);
  g_hStopEvent = nullptr;
  CloseHandle(m_pState->m_hEvent);
}

bool CStopRequest::Wait(int ms) {
  if (m_pState->m_hEvent == nullptr) {
    // Without an event the time still passes, so that a polling caller does not spin.
    Sleep(static_cast<DWORD>(ms));
    return false;
  }
  return WaitForSingleObject(m_pState->m_hEvent, static_cast<DWORD>(ms)) == WAIT_OBJECT_0;
}

}  // namespace tarnik::cli
