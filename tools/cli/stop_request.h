// What ends a run that waits on the receiver: Ctrl+C, a termination
// request, or standard output closed by its reader.
#pragma once

#include <memory>

namespace tarnik::cli {

class CStopRequest {
public:
  // Takes over the signals (POSIX: blocks them, so that threads started
  // afterwards leave them to Wait); undone when destroyed.
  CStopRequest();
  ~CStopRequest();
  CStopRequest(const CStopRequest&) = delete;
  CStopRequest& operator=(const CStopRequest&) = delete;

  // Waits up to `ms`; true once a stop was asked for.
  bool Wait(int ms);

private:
  struct CState;
  std::unique_ptr<CState> m_pState;
};

}  // namespace tarnik::cli
