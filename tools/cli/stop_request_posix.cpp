#include "tools/cli/stop_request.h"

#include <cerrno>
#include <ctime>
#include <initializer_list>

#include <poll.h>
#include <signal.h>
#include <unistd.h>

namespace tarnik::cli {

struct CStopRequest::CState {
  sigset_t m_Stops;
  sigset_t m_Previous;
  bool m_bStopped = false;
};

CStopRequest::CStopRequest() : m_pState(std::make_unique<CState>()) {
  sigemptyset(&m_pState->m_Stops);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) sigaddset(&m_pState->m_Stops, signal);
  pthread_sigmask(SIG_BLOCK, &m_pState->m_Stops, &m_pState->m_Previous);
}

CStopRequest::~CStopRequest() {
  // A stop signal still pending would act once unblocked: take it first.
  const timespec none{0, 0};
  while (sigtimedwait(&m_pState->m_Stops, nullptr, &none) > 0) {
  }
  pthread_sigmask(SIG_SETMASK, &m_pState->m_Previous, nullptr);
}

bool CStopRequest::Wait(int ms) {
  if (m_pState->m_bStopped) return true;
  // A pipe whose reader went away reports an error to its writer at once,
  // before anything is written to it.
  pollfd output{STDOUT_FILENO, 0, 0};
  if (poll(&output, 1, 0) > 0 && (output.revents & (POLLERR | POLLHUP)) != 0)
    return m_pState->m_bStopped = true;
  const timespec wait{ms / 1000, (ms % 1000) * 1000000L};
  if (sigtimedwait(&m_pState->m_Stops, nullptr, &wait) > 0) m_pState->m_bStopped = true;
  return m_pState->m_bStopped;
}

}  // namespace tarnik::cli
