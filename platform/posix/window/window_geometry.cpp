// Rectangles in pixels. Headless windows have no frame: a window's rectangle
// is its client area.
#include "window/window_object.h"

using namespace tarnik::posix_user;

namespace {

// There is no real screen to measure; GetSystemMetrics reports this fixed size.
constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;

// The screen position of a window's client origin.
POINT ClientOrigin(const Window& window) {
  POINT origin = {window.rect.left, window.rect.top};
  // A child's rectangle is relative to its parent, so the origins are summed up to the top-level
  // window. A button at (10, 20) in a dialog at (100, 50) has its origin at (110, 70).
  if (IsTopLevel(window)) return origin;
  if (const WindowPtr parent = LookupWindow(window.parent)) {
    const POINT above = ClientOrigin(*parent);
    origin.x += above.x;
    origin.y += above.y;
  }
  return origin;
}

}  // namespace

BOOL GetClientRect(HWND hwnd, LPRECT rect) {
  const WindowPtr window = LookupWindow(hwnd);
  if (!window || !rect) return FALSE;
  *rect = {0, 0, window->rect.right - window->rect.left, window->rect.bottom - window->rect.top};
  return TRUE;
}

BOOL GetWindowRect(HWND hwnd, LPRECT rect) {
  const WindowPtr window = LookupWindow(hwnd);
  if (!window || !rect) return FALSE;
  // Only the position is converted to screen coordinates; width and height come from the stored
  // rectangle.
  const POINT origin = ClientOrigin(*window);
  *rect = {origin.x, origin.y, origin.x + window->rect.right - window->rect.left,
           origin.y + window->rect.bottom - window->rect.top};
  return TRUE;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
  const WindowPtr window = LookupOwnWindow(hwnd);
  if (!window) return FALSE;
  const RECT old = window->rect;
  // Negative sizes become 0, so right is never left of left, nor bottom above top.
  window->rect = {x, y, x + (width > 0 ? width : 0), y + (height > 0 ? height : 0)};
  const bool moved = old.left != window->rect.left || old.top != window->rect.top;
  const bool sized = old.right - old.left != window->rect.right - window->rect.left ||
                     old.bottom - old.top != window->rect.bottom - window->rect.top;
  // An unchanged rectangle sends no messages and causes no repaint, even when one was asked for.
  if (!moved && !sized) return TRUE;
  NotifyChange(hwnd, PosixWindowChange::Geometry);
  // Each coordinate travels as 16 bits, so -5 arrives as 0xFFFB and the receiver must sign-extend
  // it. For a child both are relative to the parent.
  if (moved) SendMessageA(hwnd, WM_MOVE, 0, MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)));
  // The size is read from the window again, so WM_SIZE tells what is true after the WM_MOVE
  // handler has run, even if that handler resized the window.
  if (sized)
    SendMessageA(hwnd, WM_SIZE, 0,
                 MAKELPARAM(static_cast<WORD>(window->rect.right - window->rect.left),
                            static_cast<WORD>(window->rect.bottom - window->rect.top)));
  if (repaint) InvalidateRect(hwnd, nullptr, TRUE);
  return TRUE;
}

BOOL ScreenToClient(HWND hwnd, LPPOINT point) {
  const WindowPtr window = LookupWindow(hwnd);
  if (!window || !point) return FALSE;
  // With the origin at (110, 70), the screen point (115, 75) becomes (5, 5). ClientToScreen adds
  // the same origin back.
  const POINT origin = ClientOrigin(*window);
  point->x -= origin.x;
  point->y -= origin.y;
  return TRUE;
}

BOOL ClientToScreen(HWND hwnd, LPPOINT point) {
  const WindowPtr window = LookupWindow(hwnd);
  if (!window || !point) return FALSE;
  const POINT origin = ClientOrigin(*window);
  point->x += origin.x;
  point->y += origin.y;
  return TRUE;
}

int GetSystemMetrics(int index) {
  switch (index) {
    case SM_CXSCREEN:
      return kScreenWidth;
    case SM_CYSCREEN:
      return kScreenHeight;
    case SM_CXICON:
    case SM_CYICON:
      return 32;
    case SM_CXSMICON:
    case SM_CYSMICON:
      return 16;
    // Metrics not listed read as 0, which callers cannot tell from a real value.
    default:
      return 0;
  }
}
