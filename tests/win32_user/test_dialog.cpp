/*
 * Creates a dialog whose procedure records everything it receives, and feeds keys and queued
 * messages to it. The address of the State inside the TestDialog travels as the creation parameter
 * and is kept in DWLP_USER from WM_INITDIALOG on. DialogKey empties the queue before it returns,
 * so Take then yields what the key has caused.
 */
#include "test_dialog.h"

namespace {

// The state of the dialog being created, for the messages before WM_INITDIALOG.
TestDialog::State* g_creating = nullptr;

INT_PTR CALLBACK RecordingProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) SetWindowLongPtrA(dialog, DWLP_USER, lParam);
  auto* state = reinterpret_cast<TestDialog::State*>(GetWindowLongPtrA(dialog, DWLP_USER));
  if (!state) state = g_creating;
  if (!state) return FALSE;
  state->messages.push_back(message);
  if (message == WM_INITDIALOG) {
    state->initFocus = wParam;
    if (g_creating == state) g_creating = nullptr;
  }
  if (message == WM_COMMAND) {
    HWND sender = reinterpret_cast<HWND>(lParam);
    // The text is read now because it may change before the test looks. A command without a sender
    // window gets an empty one.
    state->notifications.push_back(
        {LOWORD(wParam), HIWORD(wParam), sender ? WindowText(sender) : std::string()});
  }
  INT_PTR result = message == WM_INITDIALOG ? TRUE : FALSE;
  if (state->handler && state->handler(dialog, message, wParam, lParam, result)) return result;
  return result;
}

}  // namespace

void PrintTo(const Notification& n, std::ostream* out) {
  *out << "{" << n.id << ", 0x" << std::hex << n.code << std::dec << ", \"" << n.text << "\"}";
}

std::string WindowText(HWND hwnd) {
  // Longer texts are cut to 511 characters and the terminating zero.
  char buffer[512] = {};
  GetWindowTextA(hwnd, buffer, sizeof buffer);
  return buffer;
}

TestDialog::TestDialog(DialogTemplateBuilder& dialogTemplate, HWND parent, Handler handler) {
  m_state.handler = std::move(handler);
  g_creating = &m_state;
  m_hwnd = CreateDialogIndirectParamA(GetModuleHandleA(nullptr), dialogTemplate.Get(), parent, RecordingProc,
                                      reinterpret_cast<LPARAM>(&m_state));
  g_creating = nullptr;
}

TestDialog::~TestDialog() {
  // DestroyWindow still sends messages to RecordingProc, which writes to m_state, so the window
  // has to go before the members do.
  if (m_hwnd) DestroyWindow(m_hwnd);
  PumpMessages();
}

std::vector<Notification> TestDialog::Take() {
  std::vector<Notification> taken;
  taken.swap(m_state.notifications);
  return taken;
}

BOOL DialogKey(HWND dialog, UINT message, WPARAM key) {
  MSG msg = {};
  msg.hwnd = GetFocus();
  msg.message = message;
  msg.wParam = key;
  msg.lParam = 1;
  const BOOL handled = IsDialogMessageA(dialog, &msg);
  PumpMessages(dialog);
  return handled;
}

void PumpMessages(HWND dialog) {
  MSG msg;
  // The null window filter takes messages for all windows of this thread, not just the dialog's.
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (dialog && IsDialogMessageA(dialog, &msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}
