// Window texts go through WM_SETTEXT and WM_GETTEXT, so that controls and
// subclass procedures see them as on Windows.
#include "window/window_object.h"

using namespace tarnik::posix_user;

BOOL SetWindowTextA(HWND hwnd, LPCSTR text) {
  if (!LookupOwnWindow(hwnd)) return FALSE;
  return SendMessageA(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)) ? TRUE : FALSE;
}

int GetWindowTextA(HWND hwnd, LPSTR text, int size) {
  if (!text || size <= 0) return 0;
  text[0] = '\0';
  if (!LookupOwnWindow(hwnd)) return 0;
  return static_cast<int>(
      SendMessageA(hwnd, WM_GETTEXT, static_cast<WPARAM>(size), reinterpret_cast<LPARAM>(text)));
}

int GetWindowTextLengthA(HWND hwnd) {
  if (!LookupOwnWindow(hwnd)) return 0;
  return static_cast<int>(SendMessageA(hwnd, WM_GETTEXTLENGTH, 0, 0));
}
