// The message queue of one thread: posted messages, the quit flag and the
// timers, whose WM_TIMER messages are made up when the queue is read.
#pragma once

#include "win32_user.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

namespace tarnik::posix_user {

struct MessageFilter {
  HWND hwnd = nullptr;  // nullptr: any; (HWND)-1: thread messages only
  UINT first = 0;
  UINT last = 0;

  bool AcceptsMessage(UINT message) const;
  bool AcceptsWindow(HWND target) const;
  bool Accepts(HWND target, UINT message) const { return AcceptsMessage(message) && AcceptsWindow(target); }
};

class MessageQueue {
public:
  using Clock = std::chrono::steady_clock;

  // Thread-safe.
  void Post(const MSG& msg);
  void Wake();

  void PostQuit(int exitCode);
  bool TakePosted(const MessageFilter& filter, bool remove, MSG* msg);
  bool TakeQuit(const MessageFilter& filter, bool remove, MSG* msg);
  void DiscardFor(HWND hwnd);

  UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc);
  bool KillTimer(HWND hwnd, UINT_PTR id);
  void KillTimersOf(HWND hwnd);
  bool TakeTimer(const MessageFilter& filter, bool remove, MSG* msg);
  bool IsTimerProc(HWND hwnd, UINT_PTR id, TIMERPROC proc);
  // Milliseconds until a timer the filter accepts is due; -1 with none.
  int MillisecondsToNextTimer(const MessageFilter& filter);

  // Blocks until something is posted, a wake, or the timeout (-1: none).
  void Wait(int timeoutMs);

private:
  struct Timer {
    HWND hwnd;
    UINT_PTR id;
    std::chrono::milliseconds period;
    TIMERPROC proc;
    Clock::time_point due;
    bool expired;
  };
  void AdvanceTimers(Clock::time_point now);

  std::mutex m_mutex;
  std::condition_variable m_changed;
  std::deque<MSG> m_posted;
  bool m_bQuit = false;
  int m_nQuitCode = 0;
  bool m_bWakeRequested = false;
  std::vector<Timer> m_timers;
  UINT_PTR m_nNextThreadTimer = 0x7FF0;
};

// The calling thread's queue, made on first use.
std::shared_ptr<MessageQueue> CurrentQueue();

// When a signal asked the session to end and queue is the one of the thread
// that watches for it: ends the session and the process (session_end.cpp).
void EndSessionIfSignalled(const MessageQueue& queue);

}  // namespace tarnik::posix_user
