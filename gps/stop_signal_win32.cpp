/*
 * Holds the stop request in a manual-reset event that nothing here resets, so it stays signalled.
 */
#include "gps/stop_signal.h"

CStopSignal::CStopSignal() : m_hNative(CreateEventA(nullptr, TRUE, FALSE, nullptr)) {}

CStopSignal::~CStopSignal() {
  if (m_hNative != nullptr) CloseHandle(m_hNative);
}

bool CStopSignal::Valid() const { return m_hNative != nullptr; }

void CStopSignal::Raise() { SetEvent(m_hNative); }

bool CStopSignal::Wait(int nMs) const {
  // Any negative nMs, not just -1, waits without limit.
  return WaitForSingleObject(m_hNative, nMs < 0 ? INFINITE : static_cast<DWORD>(nMs)) == WAIT_OBJECT_0;
}
