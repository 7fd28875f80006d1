// SIGTERM and SIGHUP as the end of a Windows session: a thread of its own
// takes the signal and wakes the window thread, whose loop sends
// WM_ENDSESSION and then ends the process by the same signal.
#include "window/message_queue.h"
#include "posix_frontend.h"
#include "window/window_object.h"

#include <signal.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace tarnik::posix_user {

namespace {

constexpr std::chrono::seconds kLoopGrace{10};

std::atomic<int> g_endSignal{0};
// The watching window thread's queue; set once, before the signal thread.
std::shared_ptr<MessageQueue> g_windowQueue;

sigset_t EndSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGTERM);
  sigaddset(&signals, SIGHUP);
  return signals;
}

}  // namespace

void EndSessionIfSignalled(const MessageQueue& queue) {
  if (&queue != g_windowQueue.get()) return;
  const int signal = g_endSignal.exchange(0);
  if (signal == 0) return;
  PosixEndSession();
  // Ends as the signal would have without the watch.
  ::signal(signal, SIG_DFL);
  const sigset_t signals = EndSignals();
  pthread_sigmask(SIG_UNBLOCK, &signals, nullptr);
  raise(signal);
}

}  // namespace tarnik::posix_user

using namespace tarnik::posix_user;

void PosixEndSessionOnSignals() {
  if (g_windowQueue) return;
  g_windowQueue = CurrentQueue();
  // Blocked here, so that every thread started later leaves them to the
  // watch.
  const sigset_t signals = EndSignals();
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  // The thread holds the queue itself: a signal that comes while the
  // process exits finds it alive, though the static pointer is destroyed.
  std::thread([signals, queue = g_windowQueue] {
    int signal = 0;
    while (sigwait(&signals, &signal) != 0) {
    }
    g_endSignal = signal;
    // Any posted message wakes the loop, whichever wait it is in.
    queue->Post(MSG{nullptr, WM_NULL, 0, 0, 0, {0, 0}});
    // A window thread that runs no loop any more must not keep the
    // process from ending.
    std::this_thread::sleep_for(kLoopGrace);
    ::signal(signal, SIG_DFL);
    pthread_sigmask(SIG_UNBLOCK, &signals, nullptr);
    raise(signal);
  }).detach();
}

void PosixEndSession() {
  const DWORD thread = CurrentThreadId();
  for (const HWND top : AllTopLevelWindows()) {
    const WindowPtr window = LookupWindow(top);
    if (window && window->thread == thread) SendMessageA(top, WM_ENDSESSION, TRUE, 0);
  }
}
