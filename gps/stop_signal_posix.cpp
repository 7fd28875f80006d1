/*
 * Holds the stop request in an eventfd counter that nothing here reads back, so it stays raised.
 */
#include "gps/stop_signal.h"

#include <cstdint>

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

CStopSignal::CStopSignal() : m_hNative(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

CStopSignal::~CStopSignal() {
  if (m_hNative >= 0) close(m_hNative);
}

bool CStopSignal::Valid() const { return m_hNative >= 0; }

void CStopSignal::Raise() {
  const uint64_t nOne = 1;
  [[maybe_unused]] const ssize_t nWritten = write(m_hNative, &nOne, sizeof nOne);
}

bool CStopSignal::Wait(int nMs) const {
  pollfd wake = {m_hNative, POLLIN, 0};
  // Zero is a timeout and -1 an error; both count as not raised.
  return poll(&wake, 1, nMs) > 0;
}
