/*
 * Maps window handles to live Window objects and answers questions about the window tree from that
 * table. Parents and children are stored as handles, not pointers, so each step up or down the
 * tree looks the handle up again and copes with a window that has gone. Focus, active window and
 * thread id are kept per thread, while the table and the change listeners are shared by the whole
 * process.
 */
#include "window/window_object.h"

#include "user/user_handles.h"
#include "win32_base.h"

#include <chrono>
#include <memory>
#include <mutex>
#include <sys/syscall.h>
#include <unistd.h>
#include <utility>

namespace tarnik::posix_user {

namespace {

HandleTable<Window>& Windows() {
  static HandleTable<Window> table;
  return table;
}

// Copy on write: a notification takes the current list with one reference
// count, without copying it, and a listener may add or remove listeners
// while it runs.
struct Listeners {
  using List = std::vector<std::pair<int, PosixChangeListener>>;
  // Guards nextId and the entries pointer; a published list is const and is replaced, not edited.
  std::mutex mutex;
  int nextId = 1;
  std::shared_ptr<const List> entries = std::make_shared<const List>();
};

Listeners& ChangeListeners() {
  static Listeners listeners;
  return listeners;
}

}  // namespace

HWND RegisterWindow(const WindowPtr& window) {
  // The table assigns the handle, so window->handle is valid only after this call.
  window->handle = HandleFrom<HWND>(Windows().Add(window));
  return window->handle;
}

void UnregisterWindow(HWND hwnd) { Windows().Remove(HandleValue(hwnd)); }

WindowPtr LookupWindow(HWND hwnd) {
  if (!hwnd) return nullptr;
  return Windows().Find(HandleValue(hwnd));
}

WindowPtr LookupOwnWindow(HWND hwnd) {
  WindowPtr window = LookupWindow(hwnd);
  // A live window of another thread fails just like a dead handle, with the same last error.
  if (!window || window->thread != CurrentThreadId()) {
    SetLastErrorValue(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  return window;
}

HWND FindChildById(const Window& parent, int id) {
  return Windows().FindFirst(parent.children,
                             [id](const Window& child) { return static_cast<int>(child.id) == id; });
}

std::vector<HWND> AllTopLevelWindows() {
  std::vector<HWND> result;
  for (UINT_PTR value : Windows().Handles()) {
    WindowPtr window = Windows().Find(value);
    // The window may have been unregistered since Handles() was taken, hence the test.
    if (window && IsTopLevel(*window)) result.push_back(window->handle);
  }
  return result;
}

ThreadState& CurrentThread() {
  thread_local ThreadState state;
  return state;
}

DWORD CurrentThreadId() {
  // Cached per thread, so the system call runs once in each.
  thread_local const DWORD id = static_cast<DWORD>(::syscall(SYS_gettid));
  return id;
}

// A WS_CHILD window without a parent counts as top-level, which also ends the upward walks below.
bool IsTopLevel(const Window& window) { return !(window.style & WS_CHILD) || !window.parent; }

HWND RootOf(HWND hwnd) {
  WindowPtr window = LookupWindow(hwnd);
  while (window && !IsTopLevel(*window)) {
    WindowPtr parent = LookupWindow(window->parent);
    // With the parent gone, the topmost window still reachable serves as the root.
    if (!parent) break;
    window = parent;
  }
  return window ? window->handle : nullptr;
}

bool IsDescendant(HWND ancestor, HWND hwnd) {
  if (!ancestor) return false;
  WindowPtr window = LookupWindow(hwnd);
  // The walk stops at a top-level window, so owners do not count as ancestors, and a window is not
  // its own descendant.
  while (window && !IsTopLevel(*window)) {
    if (window->parent == ancestor) return true;
    window = LookupWindow(window->parent);
  }
  return false;
}

std::vector<HWND> DescendantsDepthFirst(HWND parent) {
  std::vector<HWND> result;
  WindowPtr window = LookupWindow(parent);
  if (!window) return result;
  for (HWND child : window->children) {
    // Each child is followed by its own subtree: children A and D, with B inside A, give A, B, D.
    result.push_back(child);
    const std::vector<HWND> below = DescendantsDepthFirst(child);
    result.insert(result.end(), below.begin(), below.end());
  }
  return result;
}

void NotifyChange(HWND hwnd, PosixWindowChange change) {
  std::shared_ptr<const Listeners::List> entries;
  {
    // The lock covers only the copy of the pointer. Holding it during the calls would deadlock a
    // listener that adds or removes one. A listener removed meanwhile may still be called from
    // this snapshot.
    std::lock_guard<std::mutex> lock(ChangeListeners().mutex);
    entries = ChangeListeners().entries;
  }
  for (const auto& entry : *entries) entry.second(hwnd, change);
}

void SetLastErrorValue(DWORD error) { SetLastError(error); }

void NotifyParent(HWND control, WORD code) {
  WindowPtr window = LookupWindow(control);
  if (!window || !window->parent) return;
  // The id goes in the low word and the code in the high word: id 5 with code 2 gives 0x00020005.
  SendMessageA(window->parent, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(window->id), code),
               reinterpret_cast<LPARAM>(control));
}

DWORD TickCountNow() {
  using namespace std::chrono;
  // The cast wraps after 2^32 ms, about 49.7 days; unsigned differences between two ticks stay
  // right across one wrap.
  return static_cast<DWORD>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

}  // namespace tarnik::posix_user

int PosixAddChangeListener(PosixChangeListener listener) {
  auto& listeners = tarnik::posix_user::ChangeListeners();
  std::lock_guard<std::mutex> lock(listeners.mutex);
  const int id = listeners.nextId++;
  auto entries = std::make_shared<tarnik::posix_user::Listeners::List>(*listeners.entries);
  entries->emplace_back(id, std::move(listener));
  listeners.entries = std::move(entries);
  return id;
}

void PosixRemoveChangeListener(int id) {
  auto& listeners = tarnik::posix_user::ChangeListeners();
  std::lock_guard<std::mutex> lock(listeners.mutex);
  auto entries = std::make_shared<tarnik::posix_user::Listeners::List>(*listeners.entries);
  // An unknown id drops the copy and leaves the published list as it was.
  for (auto it = entries->begin(); it != entries->end(); ++it)
    if (it->first == id) {
      entries->erase(it);
      listeners.entries = std::move(entries);
      return;
    }
}
