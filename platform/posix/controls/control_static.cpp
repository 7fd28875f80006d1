// Static texts and icons.
#include "resources/icon_store.h"
#include "window/window_create.h"

using namespace tarnik::posix_user;

namespace tarnik::posix_user {

LRESULT StaticProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  const WindowPtr label = LookupOwnWindow(hwnd);
  if (!label) return 0;
  switch (message) {
    case WM_GETDLGCODE:
      return DLGC_STATIC;
    // The old icon handle goes back to the caller, as STM_SETICON promises; nothing is destroyed
    // here.
    case STM_SETICON: {
      const HICON previous = label->staticIcon;
      label->staticIcon = reinterpret_cast<HICON>(wParam);
      // IconSize fills this in, and it is read only after that call has succeeded. For other
      // static types, or when no size is found, the control keeps its rectangle.
      SIZE size;
      // An icon static takes the size of its icon.
      if ((label->style & SS_TYPEMASK) == SS_ICON && IconSize(label->staticIcon, &size))
        MoveWindow(hwnd, label->rect.left, label->rect.top, size.cx, size.cy, TRUE);
      // Sent after the resize, when both the new icon and the new rectangle are in place.
      NotifyChange(hwnd, PosixWindowChange::State);
      return reinterpret_cast<LRESULT>(previous);
    }
    case STM_GETICON:
      return reinterpret_cast<LRESULT>(label->staticIcon);
    case WM_SETFONT:
      label->font = reinterpret_cast<HFONT>(wParam);
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(label->font);
    default:
      return DefWindowProcA(hwnd, message, wParam, lParam);
  }
}

}  // namespace tarnik::posix_user
