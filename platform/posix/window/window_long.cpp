// GetWindowLong/SetWindowLong and their pointer-sized twins.
#include "window/window_object.h"

using namespace tarnik::posix_user;

namespace {

// The dialog slots are byte offsets, each one LRESULT wide: 0, 8 and 16 where LRESULT has 8 bytes.
constexpr int kMsgResult = 0;
constexpr int kDlgProc = static_cast<int>(sizeof(LRESULT));
constexpr int kDlgUser = static_cast<int>(2 * sizeof(LRESULT));

void ReportStyleChange(HWND hwnd, DWORD before, DWORD after) {
  // The exclusive or leaves just the bits that differ. Showing or minimizing is reported apart
  // from other styles, so one write can cause both notifications, and an equal value causes none.
  if ((before ^ after) & (WS_VISIBLE | WS_MINIMIZE)) NotifyChange(hwnd, PosixWindowChange::Shown);
  if ((before ^ after) & ~(WS_VISIBLE | WS_MINIMIZE)) NotifyChange(hwnd, PosixWindowChange::State);
}

// The general indexes are tried first; the dialog slots exist only on windows with dialog state.
// An unknown index returns false and leaves the value as it was.
bool Read(const Window& window, int index, LONG_PTR* value) {
  switch (index) {
    case GWLP_WNDPROC:
      *value = reinterpret_cast<LONG_PTR>(window.proc);
      return true;
    case GWLP_HINSTANCE:
      *value = reinterpret_cast<LONG_PTR>(window.instance);
      return true;
    case GWLP_HWNDPARENT:
      *value = reinterpret_cast<LONG_PTR>(IsTopLevel(window) ? window.owner : window.parent);
      return true;
    case GWLP_ID:
      *value = window.id;
      return true;
    // Going through LONG extends the sign, so a style with its top bit set, such as WS_POPUP,
    // reads as negative.
    case GWL_STYLE:
      *value = static_cast<LONG>(window.style);
      return true;
    case GWL_EXSTYLE:
      *value = static_cast<LONG>(window.exStyle);
      return true;
    case GWLP_USERDATA:
      *value = window.userData;
      return true;
    default:
      break;
  }
  if (!window.dialog) return false;
  switch (index) {
    case kMsgResult:
      *value = window.dialog->msgResult;
      return true;
    case kDlgProc:
      *value = reinterpret_cast<LONG_PTR>(window.dialog->proc);
      return true;
    case kDlgUser:
      *value = window.dialog->user;
      return true;
    default:
      return false;
  }
}

bool Write(Window& window, int index, LONG_PTR value) {
  switch (index) {
    case GWLP_WNDPROC:
      // The next message sent or dispatched uses the new procedure. A caller that replaces it
      // keeps the previous one, returned by SetWindowLongPtrA, to pass messages on through
      // CallWindowProcA.
      window.proc = reinterpret_cast<WNDPROC>(value);
      return true;
    case GWLP_HINSTANCE:
      window.instance = reinterpret_cast<HINSTANCE>(value);
      return true;
    case GWLP_HWNDPARENT:
      // Changes the owner of a top-level window, never a parent.
      if (IsTopLevel(window)) window.owner = RootOf(reinterpret_cast<HWND>(value));
      return true;
    case GWLP_ID:
      window.id = value;
      return true;
    case GWL_STYLE: {
      const DWORD before = window.style;
      window.style = static_cast<DWORD>(value);
      // The new style is stored before it is reported, so whoever reacts to the notification sees
      // the current value.
      ReportStyleChange(window.handle, before, window.style);
      return true;
    }
    case GWL_EXSTYLE:
      window.exStyle = static_cast<DWORD>(value);
      NotifyChange(window.handle, PosixWindowChange::State);
      return true;
    case GWLP_USERDATA:
      window.userData = value;
      return true;
    default:
      break;
  }
  // Writing to a dialog slot of a window without dialog state is refused, just as reading it is.
  if (!window.dialog) return false;
  switch (index) {
    case kMsgResult:
      window.dialog->msgResult = value;
      return true;
    case kDlgProc:
      window.dialog->proc = reinterpret_cast<DLGPROC>(value);
      return true;
    case kDlgUser:
      window.dialog->user = value;
      return true;
    default:
      return false;
  }
}

bool PointerSized(int index) {
  // Where LONG_PTR is no wider than LONG, this is false for every index and the 32-bit forms
  // accept them all.
  return sizeof(LONG_PTR) > sizeof(LONG) &&
         (index == GWLP_WNDPROC || index == GWLP_HINSTANCE || index == GWLP_HWNDPARENT);
}

}  // namespace

LONG_PTR GetWindowLongPtrA(HWND hwnd, int index) {
  // Reading works for windows of any thread, while SetWindowLongPtrA accepts only those of the
  // calling thread.
  const WindowPtr window = LookupWindow(hwnd);
  if (!window) {
    SetLastErrorValue(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  LONG_PTR value = 0;
  // A stored 0 and a failure both return 0. The last error is set on failure but not cleared on
  // success, so a caller who needs to tell them apart must reset it first.
  if (!Read(*window, index, &value)) SetLastErrorValue(ERROR_INVALID_INDEX);
  return value;
}

LONG_PTR SetWindowLongPtrA(HWND hwnd, int index, LONG_PTR value) {
  const WindowPtr window = LookupOwnWindow(hwnd);
  if (!window) return 0;
  LONG_PTR previous = 0;
  // Reading first both fetches the value to return and rejects a bad index before anything is
  // written.
  if (!Read(*window, index, &previous) || !Write(*window, index, value)) {
    SetLastErrorValue(ERROR_INVALID_INDEX);
    return 0;
  }
  return previous;
}

// The 32-bit forms refuse the indexes that hold pointers, which would not fit.
LONG GetWindowLongA(HWND hwnd, int index) {
  if (PointerSized(index)) {
    SetLastErrorValue(ERROR_INVALID_INDEX);
    return 0;
  }
  return static_cast<LONG>(GetWindowLongPtrA(hwnd, index));
}
