// Modal dialogs: DialogBoxIndirectParamA's loop and EndDialog.
#include "dialog_manager.h"
#include "window_object.h"

#include <cstdint>

using namespace tarnik::posix_user;

namespace {

constexpr WPARAM kDialogBoxFilter = 0;  // MSGF_DIALOGBOX

void EnableOwnerAgain(DialogState& state) {
  if (state.disabledOwner) {
    const HWND owner = state.disabledOwner;
    state.disabledOwner = nullptr;
    EnableWindow(owner, TRUE);
  }
}

// Runs until EndDialog, or WM_QUIT, which stays in the queue for the outer loop.
void RunModalLoop(HWND hwnd, const WindowPtr& dialog) {
  bool shown = false;
  const bool idleMessages = !(dialog->style & DS_NOIDLEMSG);
  MSG msg;
  while (IsWindow(hwnd) && !dialog->dialog->ended) {
    if (!PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (!shown) {
        // Shown when the queue first runs dry, as on Windows.
        shown = true;
        if (!(dialog->style & WS_VISIBLE)) ShowWindow(hwnd, SW_SHOWNORMAL);
        continue;
      }
      if (idleMessages && dialog->owner)
        SendMessageA(dialog->owner, WM_ENTERIDLE, kDialogBoxFilter, reinterpret_cast<LPARAM>(hwnd));
      if (!IsWindow(hwnd) || dialog->dialog->ended) break;
      if (!GetMessageA(&msg, nullptr, 0, 0)) {
        PostQuitMessage(static_cast<int>(msg.wParam));
        break;
      }
    } else if (msg.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    if (!IsDialogMessageA(hwnd, &msg)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
  }
}

}  // namespace

INT_PTR DialogBoxIndirectParamA(HINSTANCE instance, LPCDLGTEMPLATEA dialogTemplate, HWND parent,
                                DLGPROC dlgProc, LPARAM initParam) {
  if (!dialogTemplate) return -1;
  const HWND hwnd =
      CreateDialogFromTemplate(instance, dialogTemplate, SIZE_MAX, parent, dlgProc, initParam, true);
  if (!hwnd) return -1;
  const WindowPtr dialog = LookupWindow(hwnd);
  RunModalLoop(hwnd, dialog);
  const INT_PTR result = dialog->dialog->result;
  EnableOwnerAgain(*dialog->dialog);
  DestroyWindow(hwnd);
  return result;
}

BOOL EndDialog(HWND hwnd, INT_PTR result) {
  const WindowPtr dialog = LookupOwnWindow(hwnd);
  if (!dialog || !dialog->dialog) return FALSE;
  dialog->dialog->result = result;
  dialog->dialog->ended = true;
  // The owner is enabled before the dialog hides, so that it is the
  // window that becomes active.
  EnableOwnerAgain(*dialog->dialog);
  ShowWindow(hwnd, SW_HIDE);
  PostMessageA(hwnd, WM_NULL, 0, 0);  // wakes the loop
  return TRUE;
}
