/*
 * Checks the order of queued messages, timers, replaced window procedures, window data and the
 * show and enable states, using a dialog with one edit. Tests that read the queue empty it first
 * with PumpMessages, so that messages left by creation do not mix with the expected ones. Timer
 * and window procedures are plain functions without a context argument, so they record into
 * globals, which a test clears before use.
 */
#include "test_dialog.h"

#include <gtest/gtest.h>

#include <cctype>
#include <vector>

namespace {

constexpr int kEntry = 800;

DialogTemplateBuilder OneEdit() {
  DialogTemplateBuilder t(true, WS_POPUP | WS_CAPTION, 100, 40, "Messages");
  t.Edit(kEntry, WS_TABSTOP);
  return t;
}

// Collects what is queued for the window without waiting. WM_PAINT is dispatched instead of
// collected, because it keeps coming until the window has painted, and the loop would not end.
std::vector<MSG> Drain(HWND hwnd) {
  std::vector<MSG> got;
  MSG msg;
  while (PeekMessageA(&msg, hwnd, 0, 0, PM_REMOVE))
    if (msg.message != WM_PAINT)
      got.push_back(msg);
    else
      DispatchMessageA(&msg);
  return got;
}

TEST(Messages, PostedMessagesComeInOrderBeforeTheQuit) {
  DialogTemplateBuilder t = OneEdit();
  TestDialog dialog(t);
  PumpMessages();
  // Posted first but delivered last: a quit is held back until the posted messages are gone.
  PostQuitMessage(9);
  EXPECT_TRUE(PostMessageA(dialog.Hwnd(), WM_USER + 1, 1, 2));
  EXPECT_TRUE(PostMessageA(nullptr, WM_USER + 2, 3, 4));
  MSG msg;
  // PM_NOREMOVE leaves the message in place, so the GetMessageA below returns the same one.
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE));
  EXPECT_EQ(msg.message, WM_USER + 1u);
  ASSERT_TRUE(GetMessageA(&msg, nullptr, 0, 0));
  EXPECT_EQ(msg.hwnd, dialog.Hwnd());
  EXPECT_EQ(msg.message, WM_USER + 1u);
  EXPECT_EQ(msg.wParam, 1u);
  EXPECT_EQ(msg.lParam, 2);
  ASSERT_TRUE(GetMessageA(&msg, nullptr, 0, 0));
  EXPECT_EQ(msg.hwnd, nullptr);
  EXPECT_EQ(msg.message, WM_USER + 2u);
  // GetMessageA returns 0 for WM_QUIT alone, with the exit code in wParam. The quit is reported
  // once, so the queue is empty afterwards.
  EXPECT_FALSE(GetMessageA(&msg, nullptr, 0, 0));
  EXPECT_EQ(msg.message, WM_QUIT);
  EXPECT_EQ(msg.wParam, 9u);
  EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
}

TEST(Messages, TimersAreCoalescedAndYieldToPostedMessages) {
  DialogTemplateBuilder t = OneEdit();
  TestDialog dialog(t);
  PumpMessages();
  ASSERT_EQ(SetTimer(dialog.Hwnd(), 5, 10, nullptr), 5u);
  // About twelve periods pass, yet an expired timer counts as one pending WM_TIMER however often
  // it fell due.
  Sleep(120);
  PostMessageA(dialog.Hwnd(), WM_USER, 0, 0);
  const std::vector<MSG> got = Drain(dialog.Hwnd());
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].message, WM_USER);
  EXPECT_EQ(got[1].message, WM_TIMER);
  EXPECT_EQ(got[1].wParam, 5u);
  // lParam would hold the timer procedure, and this timer has none.
  EXPECT_EQ(got[1].lParam, 0);

  EXPECT_TRUE(KillTimer(dialog.Hwnd(), 5));
  // Four periods, long enough for a tick to show if the timer were still alive.
  Sleep(40);
  EXPECT_TRUE(Drain(dialog.Hwnd()).empty());
}

TEST(Messages, GetMessageWaitsForTheTimer) {
  DialogTemplateBuilder t = OneEdit();
  TestDialog dialog(t);
  PumpMessages();
  SetTimer(dialog.Hwnd(), 6, 30, nullptr);
  MSG msg;
  // The loop condition does the painting: DispatchMessageA runs just for WM_PAINT, and its result,
  // when not negative, leads to another wait.
  do ASSERT_TRUE(GetMessageA(&msg, nullptr, 0, 0));
  while (msg.message == WM_PAINT && DispatchMessageA(&msg) >= 0);
  EXPECT_EQ(msg.message, WM_TIMER);
  EXPECT_EQ(msg.wParam, 6u);
  KillTimer(dialog.Hwnd(), 6);
}

std::vector<UINT_PTR> g_procIds;
HWND g_procWindow = nullptr;

// Called by DispatchMessageA in place of the window procedure.
void CALLBACK RecordTimer(HWND hwnd, UINT message, UINT_PTR id, DWORD) {
  EXPECT_EQ(message, WM_TIMER);
  g_procWindow = hwnd;
  g_procIds.push_back(id);
}

TEST(Messages, TimerProcedureRunsFromDispatch) {
  DialogTemplateBuilder t = OneEdit();
  TestDialog dialog(t);
  PumpMessages();
  g_procIds.clear();
  SetTimer(dialog.Hwnd(), 8, 10, RecordTimer);
  Sleep(30);
  MSG msg;
  bool seen = false;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_TIMER) {
      seen = true;
      EXPECT_NE(msg.lParam, 0);
      // Taking the message from the queue must not run the procedure. It runs in the dispatch
      // below, so the list is still empty here.
      EXPECT_TRUE(g_procIds.empty());
    }
    DispatchMessageA(&msg);
  }
  EXPECT_TRUE(seen);
  // The braces make a list with the single element 8, so the procedure must have run exactly once.
  EXPECT_EQ(g_procIds, std::vector<UINT_PTR>{8});
  EXPECT_EQ(g_procWindow, dialog.Hwnd());
  // The dialog procedure never saw it.
  for (UINT m : dialog.Messages()) EXPECT_NE(m, WM_TIMER);
  KillTimer(dialog.Hwnd(), 8);
}

// The procedure that UpperCaseEdit replaced, as returned by SetWindowLongPtrA. It does the real
// work of the edit.
WNDPROC g_editProc = nullptr;
LRESULT CALLBACK UpperCaseEdit(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // Just the character is changed. The other messages, and the altered WM_CHAR too, go on to the
  // old procedure.
  if (message == WM_CHAR) wParam = static_cast<WPARAM>(std::toupper(static_cast<int>(wParam)));
  return CallWindowProcA(g_editProc, hwnd, message, wParam, lParam);
}

WNDPROC g_dialogProc = nullptr;
std::vector<UINT> g_dialogSeen;
LRESULT CALLBACK WatchDialog(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  g_dialogSeen.push_back(message);
  return CallWindowProcA(g_dialogProc, hwnd, message, wParam, lParam);
}

TEST(Messages, SubclassedControlsAndDialogsChainToTheirOldProcedures) {
  DialogTemplateBuilder t = OneEdit();
  TestDialog dialog(t);
  HWND edit = dialog.Item(kEntry);
  g_editProc = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&UpperCaseEdit)));
  ASSERT_NE(g_editProc, nullptr);
  EXPECT_EQ(GetWindowLongPtrA(edit, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(&UpperCaseEdit));
  SendMessageA(edit, WM_CHAR, 'k', 1);
  SendMessageA(edit, WM_CHAR, 'o', 1);
  EXPECT_EQ(WindowText(edit), "KO");

  g_dialogSeen.clear();
  g_dialogProc = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(dialog.Hwnd(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WatchDialog)));
  ASSERT_NE(g_dialogProc, nullptr);
  dialog.Take();
  // The edit reports its new text to its parent with WM_COMMAND, which passes WatchDialog first
  // and then the old procedure, so both records must show it.
  SetWindowTextA(edit, "x");
  ASSERT_FALSE(dialog.Take().empty());  // the dialog procedure still runs
  EXPECT_NE(std::find(g_dialogSeen.begin(), g_dialogSeen.end(), WM_COMMAND), g_dialogSeen.end());
  // The old procedures go back before the dialog is destroyed, so the messages of its destruction
  // do not run through the test's functions.
  SetWindowLongPtrA(dialog.Hwnd(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_dialogProc));
  SetWindowLongPtrA(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_editProc));
}

TEST(Messages, WindowDataRoundTrips) {
  DialogTemplateBuilder t = OneEdit();
  TestDialog dialog(t);
  HWND edit = dialog.Item(kEntry);
  // SetWindowLongPtrA returns the previous value, which is 0 for data that was never set.
  EXPECT_EQ(SetWindowLongPtrA(edit, GWLP_USERDATA, 1234), 0);
  EXPECT_EQ(GetWindowLongPtrA(edit, GWLP_USERDATA), 1234);
  // The id is what GetDlgItem searches by, so the edit is found under 801 from here on.
  EXPECT_EQ(SetWindowLongPtrA(edit, GWL_ID, 801), kEntry);
  EXPECT_EQ(GetDlgItem(dialog.Hwnd(), 801), edit);
  SetWindowLongPtrA(edit, GWL_STYLE, GetWindowLongA(edit, GWL_STYLE) | ES_READONLY);
  EXPECT_NE(GetWindowLongA(edit, GWL_STYLE) & ES_READONLY, 0);
  EXPECT_EQ(GetWindowLongPtrA(edit, GWLP_HWNDPARENT), reinterpret_cast<LONG_PTR>(dialog.Hwnd()));
  EXPECT_EQ(SetWindowLongPtrA(dialog.Hwnd(), DWLP_MSGRESULT, 5), 0);
  EXPECT_EQ(GetWindowLongPtrA(dialog.Hwnd(), DWLP_MSGRESULT), 5);
}

TEST(Messages, TranslateTurnsPrintableKeysIntoCharacters) {
  DialogTemplateBuilder t = OneEdit();
  TestDialog dialog(t);
  PumpMessages();
  HWND edit = dialog.Item(kEntry);
  MSG key = {};
  key.hwnd = edit;
  key.message = WM_KEYDOWN;
  key.wParam = 'K';
  // The low word is the repeat count and bits 16 to 23 are the scan code.
  key.lParam = 1 | (0x25 << 16);
  EXPECT_TRUE(TranslateMessage(&key));
  MSG got;
  ASSERT_TRUE(PeekMessageA(&got, edit, WM_CHAR, WM_CHAR, PM_REMOVE));
  // The virtual key is the capital letter, but without Shift the character is the small one.
  EXPECT_EQ(got.wParam, static_cast<WPARAM>('k'));
  key.wParam = VK_LEFT;
  // Bit 24 marks an extended key. An arrow key has no character, so no WM_CHAR may follow.
  key.lParam = 1 | (0x4B << 16) | (1 << 24);
  TranslateMessage(&key);
  EXPECT_FALSE(PeekMessageA(&got, edit, WM_CHAR, WM_CHAR, PM_REMOVE));
}

TEST(Messages, VisibilityEnablingAndMinimising) {
  DialogTemplateBuilder t = OneEdit();
  TestDialog dialog(t);
  HWND hwnd = dialog.Hwnd();
  EXPECT_FALSE(IsWindowVisible(hwnd));
  // ShowWindow returns whether the window was visible before, not whether the call worked, so the
  // first show gives false and the later hide gives true.
  EXPECT_FALSE(ShowWindow(hwnd, SW_SHOW));
  EXPECT_TRUE(IsWindowVisible(hwnd));
  // A child counts as visible only while its parents are, so the edit follows the dialog here and
  // when it is hidden.
  EXPECT_TRUE(IsWindowVisible(dialog.Item(kEntry)));
  EXPECT_FALSE(IsIconic(hwnd));
  ShowWindow(hwnd, SW_MINIMIZE);
  EXPECT_TRUE(IsIconic(hwnd));
  EXPECT_NE(GetWindowLongA(hwnd, GWL_STYLE) & WS_MINIMIZE, 0);
  ShowWindow(hwnd, SW_RESTORE);
  EXPECT_FALSE(IsIconic(hwnd));
  // The system command must have the same effect as the direct ShowWindow call.
  SendMessageA(hwnd, WM_SYSCOMMAND, SC_MINIMIZE, 0);
  EXPECT_TRUE(IsIconic(hwnd));
  SendMessageA(hwnd, WM_SYSCOMMAND, SC_RESTORE, 0);
  EXPECT_FALSE(IsIconic(hwnd));
  EXPECT_TRUE(ShowWindow(hwnd, SW_HIDE));
  EXPECT_FALSE(IsWindowVisible(dialog.Item(kEntry)));

  // EnableWindow returns whether the window was disabled before, so disabling an enabled edit
  // gives false.
  EXPECT_FALSE(EnableWindow(dialog.Item(kEntry), FALSE));
  EXPECT_FALSE(IsWindowEnabled(dialog.Item(kEntry)));
  EXPECT_TRUE(EnableWindow(dialog.Item(kEntry), TRUE));
  EXPECT_TRUE(IsWindowEnabled(dialog.Item(kEntry)));
}

}  // namespace
