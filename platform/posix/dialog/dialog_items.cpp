// Controls of a dialog by id, and dialog units.
#include "dialog/dialog_font.h"
#include "dialog/dialog_manager.h"
#include "window/window_object.h"

using namespace tarnik::posix_user;

HWND GetDlgItem(HWND dialog, int id) {
  const WindowPtr window = LookupWindow(dialog);
  if (!window) {
    SetLastErrorValue(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  // One lock for the whole search: DDX comes here for every control.
  return FindChildById(*window, id);
}

// The id has a meaning only for child windows, so a top-level window gives 0, just as an unknown
// handle does.
int GetDlgCtrlID(HWND hwnd) {
  const WindowPtr window = LookupWindow(hwnd);
  return window && !IsTopLevel(*window) ? static_cast<int>(window->id) : 0;
}

// A missing control gives 0, which a caller cannot tell from a control that answered 0.
LRESULT SendDlgItemMessageA(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
  const HWND control = GetDlgItem(dialog, id);
  return control ? SendMessageA(control, message, wParam, lParam) : 0;
}

// Each edge is converted by itself. With a unit width of 6, left 1 and right 2 become 2 and 3, a
// width of 1, while DialogUnitsToPixels turns a width of 1 into 2.
BOOL MapDialogRect(HWND dialog, LPRECT rect) {
  const WindowPtr window = LookupWindow(dialog);
  if (!window || !window->dialog || !rect) return FALSE;
  const SIZE units = window->dialog->baseUnits;
  rect->left = MulDivRounded(rect->left, units.cx, 4);
  rect->right = MulDivRounded(rect->right, units.cx, 4);
  rect->top = MulDivRounded(rect->top, units.cy, 8);
  rect->bottom = MulDivRounded(rect->bottom, units.cy, 8);
  return TRUE;
}
