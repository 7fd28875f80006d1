// Visibility, enabling, minimising, focus and activation.
#include "window/window_state.h"

#include "window/window_object.h"
#include "window/window_paint.h"

#include <optional>

using namespace tarnik::posix_user;

namespace tarnik::posix_user {

void SetActive(HWND hwnd) {
  ThreadState& thread = CurrentThread();
  const HWND old = thread.active;
  if (old == hwnd) return;
  // Stored before any message is sent, so handlers that ask for the active window already see the
  // new one.
  thread.active = hwnd;
  if (IsWindow(old)) {
    SendMessageA(old, WM_ACTIVATE, WA_INACTIVE, reinterpret_cast<LPARAM>(hwnd));
    NotifyChange(old, PosixWindowChange::Focus);
  }
  // The WM_ACTIVATE handler of the old window may have activated something else; then this
  // activation is out of date and is not announced.
  if (hwnd && thread.active == hwnd) {
    SendMessageA(hwnd, WM_ACTIVATE, WA_ACTIVE, reinterpret_cast<LPARAM>(old));
    NotifyChange(hwnd, PosixWindowChange::Focus);
  }
  // Without an active window nothing may keep the focus. SetFocus(nullptr) does not call back into
  // SetActive, so this cannot loop.
  if (!thread.active && thread.focus) SetFocus(nullptr);
}

void ActivateOtherWindow(HWND hwnd) {
  const WindowPtr window = LookupWindow(hwnd);
  // A candidate must be another live window of this thread, visible, enabled and not being
  // destroyed. A null owner fails the lookup and so is refused too.
  auto canBeActive = [hwnd](HWND candidate) {
    const WindowPtr other = LookupWindow(candidate);
    return other && candidate != hwnd && other->thread == CurrentThreadId() && !other->destroying &&
           (other->style & WS_VISIBLE) && !(other->style & WS_DISABLED);
  };
  if (window && canBeActive(window->owner)) {
    SetActive(window->owner);
    return;
  }
  for (HWND top : AllTopLevelWindows())
    if (canBeActive(top)) {
      const WindowPtr other = LookupWindow(top);
      // Windows owned by hwnd are passed over as successors.
      if (other->owner != hwnd) {
        SetActive(top);
        return;
      }
    }
  SetActive(nullptr);
}

bool IsShown(HWND hwnd) {
  WindowPtr window = LookupWindow(hwnd);
  if (!window) return false;
  while (window) {
    if (!(window->style & WS_VISIBLE)) return false;
    if (IsTopLevel(*window)) return true;
    window = LookupWindow(window->parent);
  }
  return true;
}

}  // namespace tarnik::posix_user

namespace {

void SendSize(HWND hwnd, WPARAM kind) {
  RECT client;
  GetClientRect(hwnd, &client);
  // Width goes in the low word and height in the high word: 640 by 480 gives 0x01E00280.
  SendMessageA(hwnd, WM_SIZE, kind,
               MAKELPARAM(static_cast<WORD>(client.right), static_cast<WORD>(client.bottom)));
}

}  // namespace

// The result tells whether the window was visible before, not whether the call worked. Messages
// sent on the way can run any handler, so the window is checked again after them; the shared
// pointer keeps the object readable even if a handler destroys the window.
BOOL ShowWindow(HWND hwnd, int command) {
  const WindowPtr window = LookupOwnWindow(hwnd);
  if (!window) return FALSE;
  const bool wasVisible = (window->style & WS_VISIBLE) != 0;
  const bool topLevel = IsTopLevel(*window);
  const DWORD oldStyle = window->style;

  if (command == SW_HIDE) {
    if (!wasVisible) return FALSE;
    SendMessageA(hwnd, WM_SHOWWINDOW, FALSE, 0);
    window->style &= ~WS_VISIBLE;
    NotifyChange(hwnd, PosixWindowChange::Shown);
    ThreadState& thread = CurrentThread();
    // Hiding the active top-level window passes activation on; in other cases a focus on the
    // hidden window or inside it is dropped.
    if (topLevel && thread.active == hwnd)
      ActivateOtherWindow(hwnd);
    else if (thread.focus == hwnd || IsDescendant(hwnd, thread.focus))
      SetFocus(nullptr);
    return TRUE;
  }

  // Only top-level windows are activated; showing a child leaves activation alone.
  bool activate = topLevel;
  std::optional<WPARAM> size;
  switch (command) {
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE:
    case 11:  // SW_FORCEMINIMIZE
      window->style = (window->style | WS_MINIMIZE) & ~WS_MAXIMIZE;
      activate = false;
      size = SIZE_MINIMIZED;
      break;
    case SW_SHOWMAXIMIZED:
      window->style = (window->style | WS_MAXIMIZE) & ~WS_MINIMIZE;
      size = SIZE_MAXIMIZED;
      break;
    case SW_SHOWNORMAL:
    case SW_RESTORE:
    case SW_SHOWDEFAULT:
      // Must be tested before the next line clears the bits: WM_SIZE is due only when the window
      // really leaves the minimised or maximised state.
      if (window->style & (WS_MINIMIZE | WS_MAXIMIZE)) size = SIZE_RESTORED;
      window->style &= ~(WS_MINIMIZE | WS_MAXIMIZE);
      break;
    case SW_SHOWNOACTIVATE:
    case SW_SHOWNA:
      activate = false;
      break;
    default:  // SW_SHOW
      break;
  }
  if (!wasVisible) {
    SendMessageA(hwnd, WM_SHOWWINDOW, TRUE, 0);
    // WM_SHOWWINDOW goes out while the window still counts as hidden, and its handler may destroy
    // it, so the handle is looked up again.
    if (const WindowPtr still = LookupWindow(hwnd)) still->style |= WS_VISIBLE;
  }
  if (!IsWindow(hwnd)) return wasVisible ? TRUE : FALSE;
  // Showing a window that is already in the requested state causes no repaint and no notification.
  if (window->style != oldStyle) {
    Invalidate(hwnd, true);
    NotifyChange(hwnd, PosixWindowChange::Shown);
  }
  if (size) SendSize(hwnd, *size);
  // Tested again because the WM_SIZE handler may have destroyed or disabled the window.
  if (activate && IsWindow(hwnd) && !(window->style & WS_DISABLED)) SetActive(hwnd);
  return wasVisible ? TRUE : FALSE;
}

BOOL IsWindowVisible(HWND hwnd) { return IsShown(hwnd) ? TRUE : FALSE; }

// Returns whether the window was disabled before. Asking for the state it already has sends no
// message.
BOOL EnableWindow(HWND hwnd, BOOL enable) {
  const WindowPtr window = LookupOwnWindow(hwnd);
  if (!window) return FALSE;
  const bool wasDisabled = (window->style & WS_DISABLED) != 0;
  if (enable && wasDisabled) {
    window->style &= ~WS_DISABLED;
    NotifyChange(hwnd, PosixWindowChange::State);
    SendMessageA(hwnd, WM_ENABLE, TRUE, 0);
  } else if (!enable && !wasDisabled) {
    // Set before the focus is dropped, so the WM_KILLFOCUS handler already finds the window
    // disabled.
    window->style |= WS_DISABLED;
    // A disabled window cannot keep the focus.
    if (CurrentThread().focus == hwnd) SetFocus(nullptr);
    NotifyChange(hwnd, PosixWindowChange::State);
    SendMessageA(hwnd, WM_ENABLE, FALSE, 0);
  }
  return wasDisabled ? TRUE : FALSE;
}

BOOL IsWindowEnabled(HWND hwnd) {
  const WindowPtr window = LookupWindow(hwnd);
  return window && !(window->style & WS_DISABLED) ? TRUE : FALSE;
}

BOOL IsIconic(HWND hwnd) {
  const WindowPtr window = LookupWindow(hwnd);
  return window && (window->style & WS_MINIMIZE) ? TRUE : FALSE;
}

// Returns the window that had the focus on entry. A null result is ambiguous: the call was
// refused, or nothing had the focus.
HWND SetFocus(HWND hwnd) {
  ThreadState& thread = CurrentThread();
  const HWND previous = thread.focus;
  if (!hwnd) {
    thread.focus = nullptr;
    if (IsWindow(previous)) {
      SendMessageA(previous, WM_KILLFOCUS, 0, 0);
      NotifyChange(previous, PosixWindowChange::Focus);
    }
    return previous;
  }
  WindowPtr window = LookupOwnWindow(hwnd);
  if (!window) return nullptr;
  // Neither a disabled or minimised window nor one inside such can have it.
  for (WindowPtr w = window; w; w = IsTopLevel(*w) ? nullptr : LookupWindow(w->parent))
    if (w->style & (WS_DISABLED | WS_MINIMIZE)) return nullptr;
  // Activation comes first, since the focus must lie inside the active window. Its messages may
  // destroy hwnd, hence the check after it.
  const HWND top = RootOf(hwnd);
  if (top != thread.active) {
    SetActive(top);
    if (!IsWindow(hwnd)) return nullptr;
  }
  // Read again because handlers run by SetActive may have moved the focus, even to hwnd itself.
  // The messages below need this value, while the caller still gets the earlier one.
  const HWND current = thread.focus;
  if (current == hwnd) return previous;
  thread.focus = hwnd;
  if (IsWindow(current)) {
    SendMessageA(current, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd), 0);
    NotifyChange(current, PosixWindowChange::Focus);
  }
  // Skipped when the WM_KILLFOCUS handler moved the focus on or destroyed hwnd.
  if (thread.focus == hwnd && IsWindow(hwnd)) {
    SendMessageA(hwnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(current), 0);
    NotifyChange(hwnd, PosixWindowChange::Focus);
  }
  return previous;
}

HWND GetFocus() {
  ThreadState& thread = CurrentThread();
  // The handle of a destroyed window is cleared here, when someone asks.
  if (!IsWindow(thread.focus)) thread.focus = nullptr;
  return thread.focus;
}

HWND SetActiveWindow(HWND hwnd) {
  ThreadState& thread = CurrentThread();
  const HWND previous = thread.active;
  if (hwnd) {
    const WindowPtr window = LookupOwnWindow(hwnd);
    if (!window) return nullptr;
    // A child stands for its top-level window, as only those can be active.
    hwnd = RootOf(hwnd);
  }
  SetActive(hwnd);
  return previous;
}

HWND GetActiveWindow() {
  ThreadState& thread = CurrentThread();
  if (!IsWindow(thread.active)) thread.active = nullptr;
  return thread.active;
}
