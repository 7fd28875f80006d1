/*
 * Tracks painting with two flags per window and turns them into WM_PAINT only on demand.
 * Invalidate sets the flags, FindWindowToPaint builds a message for the first flagged window it
 * meets, and BeginPaint clears the flags and hands out a device context that EndPaint removes.
 * Building the message leaves needsPaint set, so a window that has not reached BeginPaint is found
 * again by the next search.
 */
#include "window/window_paint.h"

#include "user/user_handles.h"
#include "window/window_object.h"

namespace tarnik::posix_user {

namespace {

struct DeviceContext {
  HWND hwnd;
};

HandleTable<DeviceContext>& DeviceContexts() {
  static HandleTable<DeviceContext> table;
  return table;
}

HDC NewDeviceContext(HWND hwnd) {
  return HandleFrom<HDC>(DeviceContexts().Add(std::make_shared<DeviceContext>(DeviceContext{hwnd})));
}

// Searches depth first, a parent before its children. A hidden window cuts off its whole subtree,
// but one the filter rejects does not: its children are still tried.
bool FindInTree(HWND hwnd, const MessageFilter& filter, MSG* msg) {
  const WindowPtr window = LookupWindow(hwnd);
  if (!window || !(window->style & WS_VISIBLE)) return false;
  if (window->needsPaint && filter.AcceptsWindow(hwnd)) {
    *msg = MSG{};
    msg->hwnd = hwnd;
    msg->message = WM_PAINT;
    msg->time = TickCountNow();
    return true;
  }
  for (HWND child : window->children)
    if (FindInTree(child, filter, msg)) return true;
  return false;
}

}  // namespace

bool FindWindowToPaint(const MessageFilter& filter, MSG* msg) {
  if (!filter.AcceptsMessage(WM_PAINT)) return false;
  const DWORD thread = CurrentThreadId();
  for (HWND top : AllTopLevelWindows()) {
    const WindowPtr window = LookupWindow(top);
    if (window && window->thread == thread && FindInTree(top, filter, msg)) return true;
  }
  return false;
}

void Invalidate(HWND hwnd, bool erase) {
  if (const WindowPtr window = LookupWindow(hwnd)) {
    window->needsPaint = true;
    // An erase request sticks until BeginPaint: true followed by false still erases.
    window->eraseBackground = window->eraseBackground || erase;
  }
}

bool IsDeviceContext(HDC dc) { return DeviceContexts().Find(HandleValue(dc)) != nullptr; }

}  // namespace tarnik::posix_user

using namespace tarnik::posix_user;

BOOL InvalidateRect(HWND hwnd, const RECT*, BOOL erase) {
  if (!hwnd) {
    // A null handle marks the windows of all threads, without the ownership check below.
    for (HWND top : AllTopLevelWindows()) {
      Invalidate(top, erase != FALSE);
      for (HWND child : DescendantsDepthFirst(top)) Invalidate(child, erase != FALSE);
    }
    return TRUE;
  }
  if (!LookupOwnWindow(hwnd)) return FALSE;
  Invalidate(hwnd, erase != FALSE);
  return TRUE;
}

BOOL UpdateWindow(HWND hwnd) {
  const WindowPtr window = LookupOwnWindow(hwnd);
  if (!window) return FALSE;
  // Sent straight to the window procedure, not found through the queue's search.
  if (window->needsPaint && (window->style & WS_VISIBLE)) SendMessageA(hwnd, WM_PAINT, 0, 0);
  return TRUE;
}

HDC BeginPaint(HWND hwnd, LPPAINTSTRUCT paint) {
  const WindowPtr window = LookupOwnWindow(hwnd);
  if (!window || !paint) return nullptr;
  *paint = PAINTSTRUCT{};
  // Both flags are cleared before WM_ERASEBKGND goes out, so an invalidation made by its handler
  // survives.
  const bool erase = window->eraseBackground;
  window->needsPaint = false;
  window->eraseBackground = false;
  paint->hdc = NewDeviceContext(hwnd);
  GetClientRect(hwnd, &paint->rcPaint);
  if (erase)
    paint->fErase = SendMessageA(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(paint->hdc), 0) ? FALSE : TRUE;
  return paint->hdc;
}

BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* paint) {
  if (!paint || !LookupOwnWindow(hwnd)) return FALSE;
  DeviceContexts().Remove(HandleValue(paint->hdc));
  return TRUE;
}
