// DestroyWindow: owned windows first, then the window with its children.
#include "window/message_queue.h"
#include "menu/menu_store.h"
#include "window/window_object.h"
#include "window/window_state.h"

#include <algorithm>

using namespace tarnik::posix_user;

namespace {

void SendDestroyMessages(HWND hwnd) {
  // WM_DESTROY goes to a parent before its children, WM_NCDESTROY after.
  SendMessageA(hwnd, WM_DESTROY, 0, 0);
  if (const WindowPtr window = LookupWindow(hwnd)) {
    // Handlers may destroy children while this runs, which changes the parent's list. The loop
    // walks a copy and skips handles that are no longer windows.
    const std::vector<HWND> children = window->children;
    for (HWND child : children)
      if (IsWindow(child)) SendDestroyMessages(child);
  }
  SendMessageA(hwnd, WM_NCDESTROY, 0, 0);
}

// Works from the children up and sends no messages. Timers and posted messages go before the
// handle is unregistered, so none is left for a dead window.
void Forget(HWND hwnd) {
  const WindowPtr window = LookupWindow(hwnd);
  if (!window) return;
  for (HWND child : window->children) Forget(child);
  window->queue->KillTimersOf(hwnd);
  window->queue->DiscardFor(hwnd);
  if (window->systemMenu) DestroySystemMenu(window->systemMenu);
  UnregisterWindow(hwnd);
  NotifyChange(hwnd, PosixWindowChange::Destroyed);
}

}  // namespace

BOOL DestroyWindow(HWND hwnd) {
  const WindowPtr window = LookupOwnWindow(hwnd);
  if (!window) return FALSE;
  // A handler that calls DestroyWindow again for the same window ends here instead of recursing.
  if (window->destroying) return TRUE;
  window->destroying = true;

  if (IsTopLevel(*window))
    for (HWND top : AllTopLevelWindows()) {
      // Destroying one owned window may take others in the list with it, so each is looked up
      // afresh.
      const WindowPtr other = LookupWindow(top);
      if (other && other->owner == hwnd) DestroyWindow(top);
    }

  ThreadState& thread = CurrentThread();
  // Focus and activation move away while the window still exists.
  if (thread.focus == hwnd || IsDescendant(hwnd, thread.focus)) SetFocus(nullptr);
  if (IsTopLevel(*window) && (window->style & WS_VISIBLE)) {
    window->style &= ~WS_VISIBLE;
    NotifyChange(hwnd, PosixWindowChange::Shown);
  }
  if (thread.active == hwnd) ActivateOtherWindow(hwnd);

  SendDestroyMessages(hwnd);

  if (const WindowPtr parent = LookupWindow(window->parent)) {
    auto& siblings = parent->children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), hwnd), siblings.end());
  }
  // The destroy handlers may have set the focus or activation back, so both are cleared again to
  // leave no dead handle behind.
  if (thread.focus == hwnd || IsDescendant(hwnd, thread.focus)) thread.focus = nullptr;
  if (thread.active == hwnd) thread.active = nullptr;
  Forget(hwnd);
  return TRUE;
}
