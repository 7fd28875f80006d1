// The default window procedure.
#include "window/window_object.h"

#include "posix_trace.h"

#include <algorithm>
#include <cstring>

using namespace tarnik::posix_user;

namespace tarnik::posix_user {

// The size counts the terminating zero, the result does not: "Button" with size 4 copies "But" and
// returns 3. With a null buffer or size 0 nothing is written.
LRESULT CopyText(const std::string& text, WPARAM size, LPARAM buffer) {
  char* out = reinterpret_cast<char*>(buffer);
  if (!out || size == 0) return 0;
  const std::size_t length = std::min(text.size(), static_cast<std::size_t>(size) - 1);
  std::memcpy(out, text.data(), length);
  out[length] = '\0';
  return static_cast<LRESULT>(length);
}

}  // namespace tarnik::posix_user

namespace {

LRESULT SystemCommand(HWND hwnd, WPARAM command) {
  // The low four bits of a system command are not part of its code, so 0xF063 still means
  // SC_CLOSE, 0xF060.
  switch (command & 0xFFF0) {
    case SC_CLOSE:
      // WM_CLOSE is sent instead of destroying the window directly, so its procedure can ask the
      // user or decline.
      SendMessageA(hwnd, WM_CLOSE, 0, 0);
      break;
    case SC_MINIMIZE:
      ShowWindow(hwnd, SW_MINIMIZE);
      break;
    case SC_MAXIMIZE:
      ShowWindow(hwnd, SW_SHOWMAXIMIZED);
      break;
    case SC_RESTORE:
      ShowWindow(hwnd, SW_RESTORE);
      break;
    default:
      break;  // moving and sizing belong to a front end
  }
  return 0;
}

LRESULT SetIcon(Window& window, WPARAM which, LPARAM icon) {
  // Any value other than ICON_BIG sets the small icon. The previous handle goes back to the
  // caller; nothing here frees it.
  HICON& slot = which == ICON_BIG ? window.bigIcon : window.smallIcon;
  const HICON previous = slot;
  slot = reinterpret_cast<HICON>(icon);
  NotifyChange(window.handle, PosixWindowChange::State);
  return reinterpret_cast<LRESULT>(previous);
}

LRESULT GetIcon(const Window& window, WPARAM which) {
  switch (which) {
    case ICON_BIG:
      return reinterpret_cast<LRESULT>(window.bigIcon);
    case ICON_SMALL:
      return reinterpret_cast<LRESULT>(window.smallIcon);
    case ICON_SMALL2:
      // ICON_SMALL2 falls back to the big icon when no small one is set. The result can still be
      // null.
      return reinterpret_cast<LRESULT>(window.smallIcon ? window.smallIcon : window.bigIcon);
    default:
      return 0;
  }
}

}  // namespace

// Window procedures pass on what they do not handle, so each case here is behaviour they can
// override. The window must belong to the calling thread.
LRESULT DefWindowProcA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  const WindowPtr window = LookupOwnWindow(hwnd);
  if (!window) {
    PosixTrace("message 0x%04X to %p, which is no window of this thread", message, static_cast<void*>(hwnd));
    return 0;
  }
  switch (message) {
    case WM_SETTEXT:
      // The text is copied, so the sender may free its buffer afterwards. Null clears it.
      window->text = lParam ? reinterpret_cast<const char*>(lParam) : "";
      NotifyChange(hwnd, PosixWindowChange::Text);
      return TRUE;
    case WM_GETTEXT:
      return CopyText(window->text, wParam, lParam);
    case WM_GETTEXTLENGTH:
      return static_cast<LRESULT>(window->text.size());
    case WM_CLOSE:
      // A procedure that handles WM_CLOSE itself and does not pass it on keeps its window.
      DestroyWindow(hwnd);
      return 0;
    case WM_SYSCOMMAND:
      return SystemCommand(hwnd, wParam);
    case WM_SYSKEYDOWN:
      // The key message may come to a child control, so the command goes to the root window, where
      // SC_CLOSE turns into WM_CLOSE.
      if (wParam == VK_F4)  // Alt+F4 closes the top-level window
        SendMessageA(RootOf(hwnd), WM_SYSCOMMAND, SC_CLOSE, 0);
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      // Nothing is drawn, but the pair marks the window as painted. Without it the paint request
      // would stay and WM_PAINT would come again and again.
      if (BeginPaint(hwnd, &paint)) EndPaint(hwnd, &paint);
      return 0;
    }
    case WM_ERASEBKGND:
    case WM_ICONERASEBKGND:
      // Nonzero tells the sender that the background needs no further erasing.
      return 1;
    case WM_SETICON:
      return SetIcon(*window, wParam, lParam);
    case WM_GETICON:
      return GetIcon(*window, wParam);
    case WM_ACTIVATE:
      // A minimized window is activated without taking the focus.
      if (LOWORD(wParam) != WA_INACTIVE && !(window->style & WS_MINIMIZE) && IsTopLevel(*window))
        SetFocus(hwnd);
      return 0;
    default:
      PosixTrace("unhandled message 0x%04X to %p (wParam %#lx, lParam %#lx)", message,
                 static_cast<void*>(hwnd), static_cast<unsigned long>(wParam),
                 static_cast<unsigned long>(lParam));
      return 0;
  }
}
