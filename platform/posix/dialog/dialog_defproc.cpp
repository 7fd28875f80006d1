// The dialog window procedure: the dialog procedure first, then the dialog
// manager's defaults.
#include "dialog/dialog_manager.h"
#include "window/window_object.h"

using namespace tarnik::posix_user;

namespace {

bool IsPushButtonCode(LRESULT code) { return (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0; }

void SetButtonType(HWND button, DWORD type) { SendMessageA(button, BM_SETSTYLE, type, TRUE); }

// A focus outside the dialog is ignored, so the control remembered earlier stays on record.
void SaveFocus(Window& dialog) {
  const HWND focus = GetFocus();
  if (IsDescendant(dialog.handle, focus)) dialog.dialog->savedFocus = focus;
}

// The old button gives up the default look before the new one gets it, so two buttons do not show
// it at once. Both are asked for their dialog code first, which leaves controls that are not push
// buttons alone. Passing the current id again takes the look away and puts it back.
void SetDefaultId(HWND hwnd, DialogState& state, int id) {
  const HWND old = GetDlgItem(hwnd, state.defaultId);
  state.defaultId = id;
  if (old && (SendMessageA(old, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON)) SetButtonType(old, BS_PUSHBUTTON);
  const HWND now = GetDlgItem(hwnd, id);
  if (now && (SendMessageA(now, WM_GETDLGCODE, 0, 0) & DLGC_UNDEFPUSHBUTTON))
    SetButtonType(now, BS_DEFPUSHBUTTON);
}

// The low word of lParam selects the meaning of wParam: nonzero makes it the handle of the target,
// zero makes it a direction, with nonzero for backwards. When the focus is outside the dialog, the
// search starts from the first or last tab stop.
void NextControl(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  HWND target;
  if (LOWORD(lParam)) {
    target = reinterpret_cast<HWND>(wParam);
    if (!IsDescendant(hwnd, target)) return;
  } else {
    HWND focus = GetFocus();
    if (!IsDescendant(hwnd, focus)) focus = nullptr;
    target = GetNextDlgTabItem(hwnd, focus, wParam != 0);
  }
  if (target) {
    DialogSetFocus(hwnd, target);
    FollowDefaultButton(hwnd, target);
  }
}

// Closing a dialog asks for Cancel, unless its Cancel button is disabled.
void Close(HWND hwnd) {
  const HWND cancel = GetDlgItem(hwnd, IDCANCEL);
  if (cancel && !IsWindowEnabled(cancel)) {
    MessageBeep(0);
    return;
  }
  // The command is posted, so WM_CLOSE returns before the dialog procedure gets to handle the
  // cancel. Without a Cancel button it still goes out, with a null control handle.
  PostMessageA(hwnd, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(cancel));
}

// Reached only when the dialog procedure is absent or returned FALSE, so these are defaults that a
// dialog can override.
LRESULT DialogDefault(Window& dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  const HWND hwnd = dialog.handle;
  DialogState& state = *dialog.dialog;
  switch (message) {
    case WM_INITDIALOG:
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_SHOWWINDOW:
      // Hiding takes the focus away, so the focused control is noted first for RestoreDialogFocus.
      if (!wParam) SaveFocus(dialog);
      return DefWindowProcA(hwnd, message, wParam, lParam);
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE)
        SaveFocus(dialog);
      else
        RestoreDialogFocus(hwnd);
      return 0;
    case WM_SETFOCUS:
      RestoreDialogFocus(hwnd);
      return 0;
    case DM_SETDEFID:
      SetDefaultId(hwnd, state, static_cast<int>(wParam));
      return TRUE;
    case DM_GETDEFID:
      // The id travels in the low word and DC_HASDEFID in the high word, which is how PressEnter
      // tells a default id from none. An id of 0 counts as none.
      return state.defaultId ? MAKELRESULT(static_cast<WORD>(state.defaultId), DC_HASDEFID) : 0;
    case WM_NEXTDLGCTL:
      NextControl(hwnd, wParam, lParam);
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(state.font);
    case WM_CLOSE:
      Close(hwnd);
      return 0;
    default:
      return DefWindowProcA(hwnd, message, wParam, lParam);
  }
}

// For these messages the return value of the dialog procedure is itself the answer. For all others
// a nonzero return only says "handled", and the answer is taken from msgResult.
bool ReturnsItsResultDirectly(UINT message) {
  switch (message) {
    case WM_INITDIALOG:
    case WM_QUERYDRAGICON:
    case 0x0039:  // WM_COMPAREITEM
    case 0x002E:  // WM_VKEYTOITEM
    case 0x002F:  // WM_CHARTOITEM
      return true;
    default:
      return message >= 0x0132 && message <= 0x0138;  // WM_CTLCOLOR*
  }
}

}  // namespace

namespace tarnik::posix_user {

void DialogSetFocus(HWND, HWND control) {
  if (SendMessageA(control, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) SendMessageA(control, EM_SETSEL, 0, -1);
  SetFocus(control);
}

void FollowDefaultButton(HWND dialog, HWND focus) {
  const WindowPtr window = LookupWindow(dialog);
  if (!window || !window->dialog) return;
  const LRESULT focusCode = SendMessageA(focus, WM_GETDLGCODE, 0, 0);
  // A focused push button carries the default look while it has the focus. With the focus on
  // anything else, the look belongs to the button with the default id.
  HWND keeper = IsPushButtonCode(focusCode) ? focus : GetDlgItem(dialog, window->dialog->defaultId);
  // A copy, because the messages sent in the loop run window procedures that may change the list
  // of children.
  const std::vector<HWND> children = window->children;
  for (HWND child : children)
    if (child != keeper && (SendMessageA(child, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON))
      SetButtonType(child, BS_PUSHBUTTON);
  if (keeper && (SendMessageA(keeper, WM_GETDLGCODE, 0, 0) & DLGC_UNDEFPUSHBUTTON))
    SetButtonType(keeper, BS_DEFPUSHBUTTON);
}

// A focus already inside the dialog is left alone. Otherwise the saved control is tried, then the
// first tab stop, then the first child. SetFocus is called directly, not DialogSetFocus, so an
// edit keeps its selection when the dialog is activated again.
void RestoreDialogFocus(HWND dialog) {
  const WindowPtr window = LookupWindow(dialog);
  if (!window || !window->dialog || IsDescendant(dialog, GetFocus())) return;
  HWND target = window->dialog->savedFocus;
  // The saved control may have been destroyed or moved out of the dialog since it was noted.
  if (!IsDescendant(dialog, target)) target = GetNextDlgTabItem(dialog, nullptr, FALSE);
  if (!target) target = GetNextDlgGroupItem(dialog, nullptr, FALSE);
  if (target) SetFocus(target);
}

}  // namespace tarnik::posix_user

LRESULT DefDlgProcA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  const WindowPtr window = LookupOwnWindow(hwnd);
  if (!window) return 0;
  if (!window->dialog) return DefWindowProcA(hwnd, message, wParam, lParam);
  // Cleared for each message, so an answer left from an earlier one is not returned for this one.
  window->dialog->msgResult = 0;
  const DLGPROC proc = window->dialog->proc;
  const INT_PTR result = proc ? proc(hwnd, message, wParam, lParam) : FALSE;
  // The procedure may have destroyed the dialog, and then the defaults must not run on it.
  if (!IsWindow(hwnd)) return result;
  if (result) return ReturnsItsResultDirectly(message) ? result : window->dialog->msgResult;
  return DialogDefault(*window, message, wParam, lParam);
}
