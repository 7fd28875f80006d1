/*
 * Wakes a waiting run when the console reports a control event; constructor, handler and
 * destructor share one global handle, since the handler is given no context.
 */
#include "tools/cli/stop_signal.h"

#include <windows.h>

namespace {

// The console's handler runs on a thread of its own and knows no object.
HANDLE g_hStopEvent = nullptr;

BOOL WINAPI OnConsoleControl(DWORD)
{
  SetEvent(g_hStopEvent);
  return TRUE;
}

}  // namespace

struct CStopSignal::CState {
  HANDLE m_hEvent;
};

CStopSignal::CStopSignal() : m_pState(std::make_unique<CState>())
{
  // A stop is remembered: the event is manual-reset and nothing here resets it.
  m_pState->m_hEvent = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  g_hStopEvent = m_pState->m_hEvent;
  if (g_hStopEvent != nullptr)
    SetConsoleCtrlHandler(OnConsoleControl, TRUE);
}

CStopSignal::~CStopSignal()
{
  if (m_pState->m_hEvent == nullptr)
    return;
  SetConsoleCtrlHandler(OnConsoleControl, FALSE);
  g_hStopEvent = nullptr;
  CloseHandle(m_pState->m_hEvent);
}

bool CStopSignal::Wait(int ms)
{
  if (m_pState->m_hEvent == nullptr) {
    Sleep(static_cast<DWORD>(ms));
    return false;
  }
  // Timeout and failure both give false; with `ms` 0 this only polls.
  return WaitForSingleObject(m_pState->m_hEvent, static_cast<DWORD>(ms)) == WAIT_OBJECT_0;
}
