// Push buttons, check boxes, radio buttons and group boxes.
#include "window/window_create.h"

using namespace tarnik::posix_user;

namespace {

// The type is a number in the low style bits, not a set of flags, so it is masked out and compared
// with ==. A test with & would take an auto radio button (9) for a default push button (1).
DWORD TypeOf(const Window& button) { return button.style & BS_TYPEMASK; }

bool IsRadio(DWORD type) { return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON; }

// The limit that SetCheck applies. Push buttons and group boxes get BST_UNCHECKED, so they never
// become checked.
UINT HighestCheck(DWORD type) {
  switch (type) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
      return BST_CHECKED;
    case BS_3STATE:
    case BS_AUTO3STATE:
      return BST_INDETERMINATE;
    default:
      return BST_UNCHECKED;
  }
}

LRESULT DialogCode(DWORD type) {
  switch (type) {
    case BS_PUSHBUTTON:
      return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    case BS_DEFPUSHBUTTON:
      return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
      return DLGC_BUTTON | DLGC_RADIOBUTTON;
    case BS_GROUPBOX:
      return DLGC_STATIC;
    default:
      return DLGC_BUTTON;
  }
}

// Values above the type's limit are lowered to it: 2 becomes 1 on a check box, stays 2 on a
// three-state box and becomes 0 on a push button.
void SetCheck(Window& button, WPARAM value) {
  const DWORD type = TypeOf(button);
  const UINT check = static_cast<UINT>(value > HighestCheck(type) ? HighestCheck(type) : value);
  const DWORD oldStyle = button.style;
  // A radio button carries the tab stop of its group while checked.
  if (IsRadio(type)) button.style = check ? (button.style | WS_TABSTOP) : (button.style & ~WS_TABSTOP);
  // The style counts as well as the check: clearing an already unchecked radio button may still
  // take away its tab stop.
  if (check != button.button.check || oldStyle != button.style) {
    button.button.check = check;
    NotifyChange(button.handle, PosixWindowChange::State);
  }
}

void SetPushed(Window& button, bool pushed) {
  if (button.button.pushed != pushed) {
    button.button.pushed = pushed;
    NotifyChange(button.handle, PosixWindowChange::State);
  }
}

// Clears the other auto radio buttons of the group, as far as the dialog
// manager's group order reaches them.
void ClearRadioGroup(HWND hwnd, HWND parent) {
  // TRUE asks for the previous item, so the walk runs backwards through the group until it comes
  // round to hwnd.
  const HWND start = GetNextDlgGroupItem(parent, hwnd, TRUE);
  HWND sibling = start;
  while (sibling && sibling != hwnd) {
    if ((GetWindowLongA(sibling, GWL_STYLE) & BS_TYPEMASK) == BS_AUTORADIOBUTTON)
      SendMessageA(sibling, BM_SETCHECK, BST_UNCHECKED, 0);
    sibling = GetNextDlgGroupItem(parent, sibling, TRUE);
    // Ends the walk when it is back at its first item without having met hwnd; the loop condition
    // alone would then never stop it.
    if (sibling == start) break;
  }
}

// The auto types change their check before the parent hears BN_CLICKED, so a handler that asks for
// the check gets the new one. The other types only notify and leave the check as it is.
void Click(HWND hwnd) {
  WindowPtr button = LookupWindow(hwnd);
  if (!button) return;
  switch (TypeOf(*button)) {
    case BS_AUTOCHECKBOX:
      SendMessageA(hwnd, BM_SETCHECK, button->button.check ? BST_UNCHECKED : BST_CHECKED, 0);
      break;
    case BS_AUTORADIOBUTTON:
      SendMessageA(hwnd, BM_SETCHECK, BST_CHECKED, 0);
      if (button->style & WS_CHILD) ClearRadioGroup(hwnd, button->parent);
      break;
    case BS_AUTO3STATE:
      // Cycles unchecked 0, checked 1, indeterminate 2 and back to 0.
      SendMessageA(hwnd, BM_SETCHECK, (button->button.check + 1) % 3, 0);
      break;
    default:
      break;
  }
  // The messages sent above run other code, which may have destroyed the button.
  if (IsWindow(hwnd)) NotifyParent(hwnd, BN_CLICKED);
}

bool Inside(const Window& window, LPARAM point) {
  // The coordinates are signed 16-bit values: 0xFFFF is -1, just left of the button, not 65535.
  // With a width of 75, x from 0 to 74 is inside.
  const int x = static_cast<short>(LOWORD(point));
  const int y = static_cast<short>(HIWORD(point));
  return x >= 0 && y >= 0 && x < window.rect.right - window.rect.left &&
         y < window.rect.bottom - window.rect.top;
}

}  // namespace

namespace tarnik::posix_user {

LRESULT ButtonProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  const WindowPtr button = LookupOwnWindow(hwnd);
  if (!button) return 0;
  const DWORD type = TypeOf(*button);
  switch (message) {
    case WM_GETDLGCODE:
      return DialogCode(type);
    case BM_GETCHECK:
      return button->button.check;
    case BM_SETCHECK:
      SetCheck(*button, wParam);
      return 0;
    case BM_GETSTATE:
      return button->button.check | (button->button.pushed ? BST_PUSHED : 0) |
             (GetFocus() == hwnd ? BST_FOCUS : 0);
    case BM_SETSTATE:
      SetPushed(*button, wParam != 0);
      return 0;
    case BM_SETSTYLE:
      button->style = (button->style & ~BS_TYPEMASK) | (static_cast<DWORD>(wParam) & BS_TYPEMASK);
      NotifyChange(hwnd, PosixWindowChange::State);
      return 0;
    case BM_CLICK:
      // Plays a whole mouse click, focus change included. The point 0,0 lies inside a button of
      // any size above zero, so the release counts; a group box ignores the press, and so the
      // release too.
      SendMessageA(hwnd, WM_LBUTTONDOWN, 0, 0);
      SendMessageA(hwnd, WM_LBUTTONUP, 0, 0);
      return 0;
    case WM_LBUTTONDOWN:
      if (type == BS_GROUPBOX) return 0;
      SetFocus(hwnd);
      // tracking marks a press that began here and awaits its release, while pushed is only the
      // look, which BM_SETSTATE can also change.
      button->button.tracking = true;
      SetPushed(*button, true);
      return 0;
    case WM_LBUTTONUP: {
      if (!button->button.tracking) return 0;
      button->button.tracking = false;
      // Read before the next line clears it. A button whose pushed look was taken away during the
      // press does not click, nor does one released outside.
      const bool wasPushed = button->button.pushed;
      SetPushed(*button, false);
      if (wasPushed && Inside(*button, lParam)) Click(hwnd);
      return 0;
    }
    case WM_KEYDOWN:
      if (wParam == VK_SPACE && type != BS_GROUPBOX) {
        button->button.tracking = true;
        SetPushed(*button, true);
      }
      return 0;
    case WM_KEYUP:
      if (wParam == VK_SPACE && button->button.tracking) {
        button->button.tracking = false;
        SetPushed(*button, false);
        Click(hwnd);
      }
      return 0;
    // Losing the focus cancels a press: the release that follows finds tracking false and does not
    // click.
    case WM_KILLFOCUS:
      if (button->button.tracking) {
        button->button.tracking = false;
        SetPushed(*button, false);
      }
      return 0;
    case WM_SETFONT:
      button->font = reinterpret_cast<HFONT>(wParam);
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(button->font);
    default:
      return DefWindowProcA(hwnd, message, wParam, lParam);
  }
}

}  // namespace tarnik::posix_user
