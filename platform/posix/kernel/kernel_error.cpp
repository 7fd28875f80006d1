// The calling thread's last error code.
#include <windows.h>

#include "posix_trace.h"

namespace {
thread_local DWORD t_lastError = ERROR_SUCCESS;
}

DWORD GetLastError() { return t_lastError; }

void SetLastError(DWORD error) {
  t_lastError = error;
  // Setting ERROR_SUCCESS merely clears the code and is no failure, so it is stored without a
  // trace line.
  if (error != ERROR_SUCCESS && PosixTraceEnabled())
    PosixTrace("a Win32 call failed with error %lu", static_cast<unsigned long>(error));
}
