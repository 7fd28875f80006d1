/*
 * Runs modal dialogs to their end and checks their result and how the modal loop treats keys,
 * timers, the owner and a quit. RunModal returns only when the dialog is over, so a test posts its
 * input from WM_INITDIALOG and the loop then works through the queue. ModalDefaults ends the
 * dialog, and the result tells which event did it.
 */
#include "test_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

constexpr int kEntry = 700;
constexpr UINT kEndWith = WM_APP + 1;
constexpr UINT_PTR kTick = 1;
constexpr UINT_PTR kSafety = 99;

// OK is disabled unless the caller passes another style, such as 0 for an enabled button.
DialogTemplateBuilder ModalTemplate(DWORD okStyle = WS_DISABLED) {
  DialogTemplateBuilder t(true, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 150, 60, "Modal");
  t.Edit(kEntry, WS_TABSTOP, 10, 10).Button(IDOK, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | okStyle, 90, 10);
  return t;
}

// The dialog procedure of a modal run: the default OK and Cancel, kEndWith
// ends with its wParam, the safety timer ends a run that would hang.
bool ModalDefaults(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) {
  // After five seconds the run ends with -2, a result that no test expects, so a hang turns into a
  // failure.
  if (message == WM_INITDIALOG) SetTimer(dialog, kSafety, 5000, nullptr);
  if (message == WM_TIMER && wParam == kSafety) EndDialog(dialog, -2);
  // Escape and the close commands arrive here as IDCANCEL. Returning true marks the command as
  // handled, while the other messages keep their default processing.
  if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
    EndDialog(dialog, LOWORD(wParam));
    result = TRUE;
    return true;
  }
  if (message == kEndWith) {
    // lParam > 0 passes the message round the queue again first, so that
    // whatever was posted meanwhile runs before the end.
    if (lParam > 0)
      PostMessageA(dialog, kEndWith, wParam, lParam - 1);
    else
      EndDialog(dialog, static_cast<INT_PTR>(wParam));
  }
  return false;
}

// Compares id and code and ignores the recorded text.
bool Clicked(const std::vector<Notification>& seen, int id) {
  for (const Notification& n : seen)
    if (n.id == id && n.code == BN_CLICKED) return true;
  return false;
}

// Runs a dialog with one posted message. The result is 77 if that message did not end the dialog,
// otherwise the result it caused.
INT_PTR RunWithPosted(UINT message, WPARAM wParam, bool toFocus, std::vector<Notification>* seen = nullptr,
                      DWORD okStyle = WS_DISABLED) {
  DialogTemplateBuilder t = ModalTemplate(okStyle);
  return TestDialog::RunModal(
      t, nullptr,
      [=](HWND dialog, UINT msg, WPARAM wp, LPARAM lp, INT_PTR& result) {
        if (msg == WM_INITDIALOG) {
          // Keys go to the edit, where real key input would arrive, and commands go to the dialog
          // itself.
          PostMessageA(toFocus ? GetDlgItem(dialog, kEntry) : dialog, message, wParam, 0);
          // With 5 the message is posted again five times and ends the dialog on the sixth
          // arrival, which leaves time for messages that the input itself posts.
          PostMessageA(dialog, kEndWith, 77, 5);
        }
        return ModalDefaults(dialog, msg, wp, lp, result);
      },
      seen);
}

TEST(Modal, EscapeEndsWithCancel) { EXPECT_EQ(RunWithPosted(WM_KEYDOWN, VK_ESCAPE, true), IDCANCEL); }

TEST(Modal, CloseCommandEndsWithCancel) {
  EXPECT_EQ(RunWithPosted(WM_SYSCOMMAND, SC_CLOSE, false), IDCANCEL);
  EXPECT_EQ(RunWithPosted(WM_CLOSE, 0, false), IDCANCEL);
}

TEST(Modal, EnterWithADisabledDefaultButtonDoesNothing) {
  std::vector<Notification> seen;
  EXPECT_EQ(RunWithPosted(WM_KEYDOWN, VK_RETURN, true, &seen), 77);
  EXPECT_FALSE(Clicked(seen, IDOK));
  // The same key with an enabled button gives IDOK, which shows that Enter does arrive and that
  // the disabled button stopped it above.
  EXPECT_EQ(RunWithPosted(WM_KEYDOWN, VK_RETURN, true, nullptr, 0), IDOK);
}

TEST(Modal, TypingReachesTheFocusedEdit) {
  std::vector<Notification> seen;
  DialogTemplateBuilder t = ModalTemplate();
  const INT_PTR result = TestDialog::RunModal(
      t, nullptr,
      [](HWND dialog, UINT msg, WPARAM wp, LPARAM lp, INT_PTR& r) {
        if (msg == WM_INITDIALOG) {
          HWND edit = GetDlgItem(dialog, kEntry);
          PostMessageA(edit, WM_CHAR, 'k', 1);
          PostMessageA(edit, WM_CHAR, 'o', 1);
          // Posted messages keep their order, so both characters are handled before this one ends
          // the dialog at once.
          PostMessageA(dialog, kEndWith, 5, 0);
        }
        return ModalDefaults(dialog, msg, wp, lp, r);
      },
      &seen);
  EXPECT_EQ(result, 5);
  const Notification typed = {kEntry, EN_CHANGE, "ko"};
  EXPECT_NE(std::find(seen.begin(), seen.end(), typed), seen.end());
}

// A modeless window with its own timer, standing for the main dialog while a
// modal box runs over it.
struct Ticker {
  int ticks = 0;
  int procTicks = 0;
  HWND modal = nullptr;
  // Starts as TRUE, so the later check passes only if a tick saw the owner disabled.
  BOOL ownerEnabledDuringModal = TRUE;
};
// A timer procedure gets no pointer of its own, so it reaches the test's local Ticker through
// this.
Ticker* g_ticker = nullptr;

void CALLBACK TickProc(HWND, UINT message, UINT_PTR id, DWORD) {
  if (message == WM_TIMER && id == 7) ++g_ticker->procTicks;
}

TEST(Modal, TheLoopDispatchesTimersOfOtherWindows) {
  Ticker ticker;
  g_ticker = &ticker;
  DialogTemplateBuilder mainTemplate(true, WS_POPUP | WS_CAPTION | WS_VISIBLE, 100, 40, "Main");
  mainTemplate.Edit(kEntry, WS_TABSTOP);
  TestDialog main(mainTemplate, nullptr, [&](HWND dialog, UINT message, WPARAM wParam, LPARAM, INT_PTR&) {
    if (message == WM_TIMER && wParam == kTick) {
      ++ticker.ticks;
      ticker.ownerEnabledDuringModal = IsWindowEnabled(dialog);
      // The third tick of the owner ends the box from outside. modal is null until the box has had
      // its WM_INITDIALOG.
      if (ticker.ticks == 3 && ticker.modal) EndDialog(ticker.modal, 42);
    }
    return false;
  });
  ASSERT_TRUE(main.Hwnd());
  ASSERT_EQ(SetTimer(main.Hwnd(), kTick, 20, nullptr), kTick);
  // The first timer reaches the dialog procedure as WM_TIMER, while this one calls TickProc, so
  // both ways are tested under the modal loop.
  ASSERT_NE(SetTimer(main.Hwnd(), 7, 20, TickProc), 0u);
  HWND mainEdit = main.Item(kEntry);
  // Set before the box opens, so that the return of the focus can be checked afterwards.
  SetFocus(mainEdit);

  DialogTemplateBuilder boxTemplate = ModalTemplate();
  const INT_PTR result = TestDialog::RunModal(
      boxTemplate, main.Hwnd(), [&](HWND dialog, UINT message, WPARAM wp, LPARAM lp, INT_PTR& r) {
        if (message == WM_INITDIALOG) {
          ticker.modal = dialog;
          EXPECT_EQ(GetWindow(dialog, GW_OWNER), main.Hwnd());
        }
        return ModalDefaults(dialog, message, wp, lp, r);
      });
  EXPECT_EQ(result, 42);
  // Exactly three, because the loop ends with the tick that called EndDialog.
  EXPECT_EQ(ticker.ticks, 3);
  EXPECT_GE(ticker.procTicks, 1);
  EXPECT_FALSE(ticker.ownerEnabledDuringModal);
  EXPECT_TRUE(IsWindowEnabled(main.Hwnd()));
  // The owner is active again, with the focus where it was.
  EXPECT_EQ(GetActiveWindow(), main.Hwnd());
  EXPECT_EQ(GetFocus(), mainEdit);
  EXPECT_TRUE(KillTimer(main.Hwnd(), kTick));
  EXPECT_TRUE(KillTimer(main.Hwnd(), 7));
  // A timer that is already gone gives false.
  EXPECT_FALSE(KillTimer(main.Hwnd(), 7));
  // Cleared after both timers are killed, because TickProc uses the pointer without a check and
  // ticker is local.
  g_ticker = nullptr;
}

TEST(Modal, QuitEndsTheLoopAndStaysInTheQueue) {
  DialogTemplateBuilder t = ModalTemplate();
  TestDialog::RunModal(t, nullptr, [](HWND dialog, UINT msg, WPARAM wp, LPARAM lp, INT_PTR& r) {
    // No EndDialog is called here, so the quit alone has to end the modal loop.
    if (msg == WM_INITDIALOG) PostQuitMessage(3);
    return ModalDefaults(dialog, msg, wp, lp, r);
  });
  MSG msg;
  // The modal loop must leave the quit for the loop outside it. Taking it out here also keeps it
  // away from the next test.
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, WM_QUIT);
  EXPECT_EQ(msg.wParam, 3u);
}

#ifndef _WIN32
TEST(Modal, MissingTemplateFails) {
  // A dialog that cannot be created is reported as -1.
  EXPECT_EQ(DialogBoxIndirectParamA(nullptr, nullptr, nullptr, nullptr, 0), -1);
}
#endif

}  // namespace
