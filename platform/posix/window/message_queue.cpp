/*
 * Holds what a thread has yet to read in three forms: a list of posted messages, a quit flag, and
 * timers that become WM_TIMER only when someone reads. One mutex per queue guards all three. A
 * reader tries TakePosted, TakeQuit and TakeTimer, and if they yield nothing passes the result of
 * MillisecondsToNextTimer to Wait. A front end may replace the blocking with its own wait and wake
 * functions, kept in one record for the whole process under a separate lock.
 */
#include "window/message_queue.h"

#include "posix_frontend.h"
#include "window/window_object.h"

#include <algorithm>
#include <functional>

namespace tarnik::posix_user {

namespace {

// Shared by all threads. The queues are held weakly, so this list does not keep one alive after
// its thread and windows have let go of it.
struct WaitHooks {
  std::mutex mutex;
  std::function<void(int)> wait;
  std::function<void()> wake;
  std::vector<std::weak_ptr<MessageQueue>> queues;
};

WaitHooks& Hooks() {
  static WaitHooks hooks;
  return hooks;
}

std::function<void(int)> CurrentWaitHook() {
  std::lock_guard<std::mutex> lock(Hooks().mutex);
  return Hooks().wait;
}

// The function is copied under the lock and called outside it, so it may itself install new hooks
// without deadlock.
void CallWakeHook() {
  std::function<void()> wake;
  {
    std::lock_guard<std::mutex> lock(Hooks().mutex);
    wake = Hooks().wake;
  }
  if (wake) wake();
}

constexpr UINT kMinimumPeriod = 10;          // as USER_TIMER_MINIMUM
constexpr UINT kMaximumPeriod = 0x7FFFFFFF;  // as USER_TIMER_MAXIMUM

}  // namespace

// Both bounds zero means no limit. Otherwise both ends are included, and a range with first above
// last accepts nothing.
bool MessageFilter::AcceptsMessage(UINT message) const {
  if (first == 0 && last == 0) return true;
  return message >= first && message <= last;
}

bool MessageFilter::AcceptsWindow(HWND target) const {
  if (!hwnd) return true;
  if (hwnd == reinterpret_cast<HWND>(static_cast<INT_PTR>(-1))) return target == nullptr;
  // A window filter also lets through messages for the window's descendants.
  return target == hwnd || IsDescendant(hwnd, target);
}

void MessageQueue::Post(const MSG& msg) {
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_posted.push_back(msg);
  }
  m_changed.notify_all();
  // A front end's wait does not watch m_changed, so it needs its own call. The queue's lock is
  // already released here, which lets the hook read or post to this queue.
  CallWakeHook();
}

void MessageQueue::Wake() {
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    // The request is remembered, so a wake that comes just before Wait is not lost.
    m_bWakeRequested = true;
  }
  m_changed.notify_all();
}

// Nobody is notified: PostQuitMessage calls this on the queue's own thread, which cannot be
// waiting at that moment. A second call replaces the exit code.
void MessageQueue::PostQuit(int exitCode) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_bQuit = true;
  m_nQuitCode = exitCode;
}

// Takes the oldest message that passes the filter. Those skipped keep their place and order.
bool MessageQueue::TakePosted(const MessageFilter& filter, bool remove, MSG* msg) {
  std::lock_guard<std::mutex> lock(m_mutex);
  for (auto it = m_posted.begin(); it != m_posted.end(); ++it) {
    if (!filter.Accepts(it->hwnd, it->message)) continue;
    *msg = *it;
    if (remove) m_posted.erase(it);
    return true;
  }
  return false;
}

bool MessageQueue::TakeQuit(const MessageFilter& filter, bool remove, MSG* msg) {
  std::lock_guard<std::mutex> lock(m_mutex);
  // Only the message range is checked; a window filter does not hold back WM_QUIT.
  if (!m_bQuit || !filter.AcceptsMessage(WM_QUIT)) return false;
  *msg = MSG{};
  msg->message = WM_QUIT;
  msg->wParam = static_cast<WPARAM>(m_nQuitCode);
  if (remove) m_bQuit = false;
  return true;
}

void MessageQueue::DiscardFor(HWND hwnd) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_posted.erase(
      std::remove_if(m_posted.begin(), m_posted.end(), [hwnd](const MSG& msg) { return msg.hwnd == hwnd; }),
      m_posted.end());
}

UINT_PTR MessageQueue::SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc) {
  // The lower bound also keeps the period from being zero, by which AdvanceTimers divides. An
  // elapse of 0 becomes 10 ms.
  elapse = std::clamp(elapse, kMinimumPeriod, kMaximumPeriod);
  std::lock_guard<std::mutex> lock(m_mutex);
  if (!hwnd) {
    // A thread timer: a new id unless an existing one is replaced.
    const bool known =
        std::any_of(m_timers.begin(), m_timers.end(), [id](const Timer& t) { return !t.hwnd && t.id == id; });
    // The caller's id is dropped for a new thread timer, so the returned one must be used to kill
    // it. The first is 0x7FF1.
    if (!known || id == 0) id = ++m_nNextThreadTimer;
  }
  const auto now = Clock::now();
  const std::chrono::milliseconds period(elapse);
  for (Timer& timer : m_timers)
    if (timer.hwnd == hwnd && timer.id == id) {
      // Replacing a timer starts its period afresh and drops an expiry not yet read.
      timer = Timer{hwnd, id, period, proc, now + period, false};
      // Zero would read as failure, so a window timer with id 0 reports 1. It is still stored, and
      // killed, under id 0.
      return id == 0 ? 1 : id;
    }
  m_timers.push_back(Timer{hwnd, id, period, proc, now + period, false});
  return id == 0 ? 1 : id;
}

bool MessageQueue::KillTimer(HWND hwnd, UINT_PTR id) {
  std::lock_guard<std::mutex> lock(m_mutex);
  for (auto it = m_timers.begin(); it != m_timers.end(); ++it)
    if (it->hwnd == hwnd && it->id == id) {
      m_timers.erase(it);
      return true;
    }
  return false;
}

void MessageQueue::KillTimersOf(HWND hwnd) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_timers.erase(
      std::remove_if(m_timers.begin(), m_timers.end(), [hwnd](const Timer& t) { return t.hwnd == hwnd; }),
      m_timers.end());
}

// The caller must hold m_mutex.
void MessageQueue::AdvanceTimers(Clock::time_point now) {
  // Expiries that were missed collapse into one pending WM_TIMER.
  for (Timer& timer : m_timers) {
    if (timer.due > now) continue;
    timer.expired = true;
    // The next due time stays on the timer's original grid. With a period of 100, due at 1000 and
    // now at 1250, late is 2 and due moves by 300 to 1300.
    const auto late = (now - timer.due) / timer.period;
    timer.due += timer.period * (late + 1);
  }
}

bool MessageQueue::TakeTimer(const MessageFilter& filter, bool remove, MSG* msg) {
  std::lock_guard<std::mutex> lock(m_mutex);
  if (!filter.AcceptsMessage(WM_TIMER)) return false;
  AdvanceTimers(Clock::now());
  for (auto it = m_timers.begin(); it != m_timers.end(); ++it) {
    if (!it->expired || !filter.AcceptsWindow(it->hwnd)) continue;
    *msg = MSG{};
    msg->hwnd = it->hwnd;
    msg->message = WM_TIMER;
    msg->wParam = it->id;
    msg->lParam = reinterpret_cast<LPARAM>(it->proc);
    if (remove) {
      // The next read serves the other timers first.
      Timer served = *it;
      // The due time was already moved on by AdvanceTimers, so only the pending mark needs
      // clearing.
      served.expired = false;
      m_timers.erase(it);
      m_timers.push_back(served);
    }
    return true;
  }
  return false;
}

bool MessageQueue::IsTimerProc(HWND hwnd, UINT_PTR id, TIMERPROC proc) {
  std::lock_guard<std::mutex> lock(m_mutex);
  return std::any_of(m_timers.begin(), m_timers.end(),
                     [&](const Timer& t) { return t.hwnd == hwnd && t.id == id && t.proc == proc; });
}

int MessageQueue::MillisecondsToNextTimer(const MessageFilter& filter) {
  std::lock_guard<std::mutex> lock(m_mutex);
  if (!filter.AcceptsMessage(WM_TIMER)) return -1;
  const auto now = Clock::now();
  long long best = -1;
  for (const Timer& timer : m_timers) {
    if (!filter.AcceptsWindow(timer.hwnd)) continue;
    long long wait = 0;
    // An expired timer keeps the wait at 0. The rest is rounded up, since 0.4 ms cut down to 0
    // would make the reader spin until the timer is due.
    if (!timer.expired && timer.due > now)
      wait = std::chrono::ceil<std::chrono::milliseconds>(timer.due - now).count();
    if (best < 0 || wait < best) best = wait;
  }
  return static_cast<int>(std::min<long long>(best, 0x7FFFFFFF));
}

void MessageQueue::Wait(int timeoutMs) {
  // An installed hook takes the place of the condition variable. It is called without m_mutex,
  // because it may run code that posts to this queue, and the mutex cannot be locked twice by one
  // thread.
  if (std::function<void(int)> hook = CurrentWaitHook()) {
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      // Anything that came before the hook starts must be noticed here. A message posted after
      // this check reaches the hook through the wake function.
      if (!m_posted.empty() || m_bQuit || m_bWakeRequested) {
        m_bWakeRequested = false;
        return;
      }
    }
    hook(timeoutMs);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bWakeRequested = false;
    return;
  }
  std::unique_lock<std::mutex> lock(m_mutex);
  // The condition is tested before sleeping and after each wake-up, so neither an early
  // notification nor a spurious wake-up does harm.
  const auto ready = [this] { return !m_posted.empty() || m_bQuit || m_bWakeRequested; };
  if (timeoutMs < 0)
    m_changed.wait(lock, ready);
  else
    m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), ready);
  m_bWakeRequested = false;
}

// Windows hold this pointer too, so a queue can outlive its thread while they exist. Each new
// queue also clears dead entries from the shared list.
std::shared_ptr<MessageQueue> CurrentQueue() {
  thread_local std::shared_ptr<MessageQueue> queue = [] {
    auto made = std::make_shared<MessageQueue>();
    std::lock_guard<std::mutex> lock(Hooks().mutex);
    auto& queues = Hooks().queues;
    queues.erase(std::remove_if(queues.begin(), queues.end(),
                                [](const std::weak_ptr<MessageQueue>& q) { return q.expired(); }),
                 queues.end());
    queues.push_back(made);
    return made;
  }();
  return queue;
}

}  // namespace tarnik::posix_user

// Both functions are replaced together. An empty wait function brings back blocking on the
// condition variable.
void PosixSetMessageWait(std::function<void(int)> wait, std::function<void()> wake) {
  auto& hooks = tarnik::posix_user::Hooks();
  std::lock_guard<std::mutex> lock(hooks.mutex);
  hooks.wait = std::move(wait);
  hooks.wake = std::move(wake);
}
