/*
 * Checks the dialog class against real windows: how a modal run starts, idles and ends, and how
 * messages, child controls, the system menu, wide text and painting behave while it lasts.
 * RunModal shows a dialog and runs a callback inside its loop; the callback drives the controls
 * and ends the dialog, and the values it leaves are checked afterwards. The application object
 * returned by App() is shared by the tests, so its counters are compared with an earlier reading
 * and its hooks and main window are cleared after use.
 */
#include "probe_dialog.h"
#include "test_app.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

TEST(DialogTest, ModalRunShowsTheDialogAndOkTakesTheValues) {
  const DialogTemplate dialogTemplate = ProbeTemplate();
  ProbeDialog dialog(dialogTemplate);
  const int result = RunModal(dialog, [](CDialog& shown) {
    auto& probe = static_cast<ProbeDialog&>(shown);
    EXPECT_TRUE(::IsWindowVisible(probe.m_hWnd));
    EXPECT_EQ(probe.m_nInitCalls, 1);
    probe.m_Edit.SetWindowText("KO50FK");  // raises EN_CHANGE before it returns
    EXPECT_EQ(probe.m_nEditChanges, 1);
    ::SendMessageA(Item(probe, kProbeSecondRadio), BM_CLICK, 0, 0);
    ::SendMessageA(Item(probe, kProbeCheck), BM_CLICK, 0, 0);
    EXPECT_EQ(probe.m_nRadioClicks, 1);
    EXPECT_EQ(probe.m_nSaves, 0);  // the controls are read only through UpdateData
    ::SendMessageA(Item(probe, IDOK), BM_CLICK, 0, 0);
  });
  // OK takes the controls' values exactly once. After the run neither the dialog nor its bound
  // edit control may keep a handle to a destroyed window.
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(dialog.m_nSaves, 1);
  EXPECT_EQ(dialog.m_hWnd, nullptr);
  EXPECT_EQ(dialog.m_Edit.m_hWnd, nullptr);
}

TEST(DialogTest, CancelEscapeCloseAndEndDialogEndTheRun) {
  struct Case {
    const char* name;
    std::function<void(ProbeDialog&)> action;
    int expected;
  };
  // The Escape key is posted to the edit control, not sent: only a message taken from the queue
  // passes through the modal loop, which turns the key into a cancel. EndDialog shows that any
  // number comes back unchanged.
  const Case cases[] = {
      {"Cancel button", [](ProbeDialog& d) { ::SendMessageA(Item(d, IDCANCEL), BM_CLICK, 0, 0); }, IDCANCEL},
      {"Escape key",
       [](ProbeDialog& d) {
         ::SetFocus(Item(d, kProbeEdit));
         ::PostMessageA(Item(d, kProbeEdit), WM_KEYDOWN, VK_ESCAPE, 0x00010001);
       },
       IDCANCEL},
      {"Close command", [](ProbeDialog& d) { d.SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0); }, IDCANCEL},
      {"EndDialog", [](ProbeDialog& d) { d.EndDialog(5); }, 5},
  };
  const DialogTemplate dialogTemplate = ProbeTemplate();
  for (const Case& c : cases) {
    // Each case gets a fresh dialog, so nothing carries over from the run before.
    ProbeDialog dialog(dialogTemplate);
    const int result = RunModal(dialog, [&](CDialog& shown) { c.action(static_cast<ProbeDialog&>(shown)); });
    EXPECT_EQ(result, c.expected) << c.name;
  }
}

TEST(DialogTest, FailedInitialisationEndsWithoutAnIdleLoop) {
  const DialogTemplate dialogTemplate = ProbeTemplate();
  ProbeDialog dialog(dialogTemplate);
  dialog.m_bFailInit = true;
  // The counter is shared with other tests, so only its change can be judged.
  const int idleBefore = App().m_nIdleCalls;
  EXPECT_EQ(dialog.DoModal(), -1);
  EXPECT_EQ(dialog.m_nInitCalls, 1);
  EXPECT_EQ(App().m_nIdleCalls, idleBefore);
  EXPECT_EQ(dialog.m_hWnd, nullptr);
}

TEST(DialogTest, NoTemplateGivesMinusOneAndNoWindow) {
  ProbeDialog dialog(ProbeTemplate());
  // With no template there is nothing to create, so DoModal must fail before the initialisation
  // handler is called.
  dialog.m_lpDialogTemplate = nullptr;
  EXPECT_EQ(dialog.DoModal(), -1);
  EXPECT_EQ(dialog.m_nInitCalls, 0);
}

// The inner dialog belongs to the main window: disabled while it runs, which
// hears WM_ENTERIDLE unless the inner template asks for none.
TEST(DialogTest, NestedRunDisablesItsOwnerAndTellsItWhenIdle) {
  const DWORD styles[] = {0, static_cast<DWORD>(DS_NOIDLEMSG)};
  for (const DWORD style : styles) {
    const DialogTemplate outerTemplate = ProbeTemplate();
    const DialogTemplate innerTemplate = ProbeTemplate(style);
    ProbeDialog outer(outerTemplate);
    // The inner dialog takes the application's main window as its owner, which is what makes the
    // outer one get disabled.
    App().m_pMainWnd = &outer;
    // Kept outside the inner callback, as the handle is compared after that window has gone.
    HWND innerWindow = nullptr;
    int innerResult = 0;
    const int outerResult = RunModal(outer, [&](CDialog&) {
      ProbeDialog inner(innerTemplate);
      innerResult = RunModal(inner, [&](CDialog& shown) {
        innerWindow = shown.m_hWnd;
        EXPECT_EQ(::GetWindow(shown.m_hWnd, GW_OWNER), outer.m_hWnd);
        EXPECT_FALSE(::IsWindowEnabled(outer.m_hWnd));
        shown.EndDialog(IDOK);
      });
      // The owner has to be usable again as soon as the inner run returns; otherwise the outer
      // dialog would stay dead to input.
      EXPECT_TRUE(::IsWindowEnabled(outer.m_hWnd));
      outer.EndDialog(IDCANCEL);
    });
    // Cleared before outer goes out of scope, so the application is not left with a dangling
    // pointer.
    App().m_pMainWnd = nullptr;
    EXPECT_EQ(innerResult, IDOK);
    EXPECT_EQ(outerResult, IDCANCEL);
    if (style == DS_NOIDLEMSG) {
      EXPECT_TRUE(outer.m_enterIdleFrom.empty());
    } else {
      // Exactly one message is expected, and it carries the handle of the inner dialog.
      EXPECT_EQ(outer.m_enterIdleFrom, std::vector<HWND>{innerWindow});
    }
  }
}

TEST(DialogTest, LoopDispatchesTimersAndCallsTheIdleHookAgainOnRequest) {
  const DialogTemplate dialogTemplate = ProbeTemplate();
  ProbeDialog dialog(dialogTemplate);
  std::vector<LONG> counts;
  // TRUE asks for another call with the next count, FALSE lets the loop wait for a message. So the
  // counts begin 0, 1, 2, and a later call ends the run once two ticks have arrived. The timer is
  // started on the first call only.
  App().m_onModalIdle = [&](CDialog* shown, LONG idleCount) -> BOOL {
    counts.push_back(idleCount);
    if (counts.size() == 1) shown->SetTimer(1, 10);
    // Three calls back to back, then wait for the ticks.
    if (idleCount < 2) return TRUE;
    if (dialog.m_nTicks >= 2) shown->EndDialog(IDOK);
    return FALSE;
  };
  EXPECT_EQ(dialog.DoModal(), IDOK);
  // The hook captures local variables by reference and must not outlive this test.
  App().m_onModalIdle = nullptr;
  // Three calls in a row, then at least one more that saw the ticks.
  ASSERT_GE(counts.size(), 4u);
  EXPECT_EQ(std::vector<LONG>(counts.begin(), counts.begin() + 3), (std::vector<LONG>{0, 1, 2}));
  EXPECT_GE(dialog.m_nTicks, 2);
}

TEST(DialogTest, CommandsTheDialogLeavesGoToTheApplication) {
  const DialogTemplate dialogTemplate = ProbeTemplate();
  ProbeDialog dialog(dialogTemplate);
  const int before = App().m_nAppCommands;
  RunModal(dialog, [](CDialog& shown) {
    // A zero lParam marks a command that comes from no control.
    shown.SendMessage(WM_COMMAND, kAppCommand, 0);
    shown.EndDialog(IDOK);
  });
  EXPECT_EQ(App().m_nAppCommands, before + 1);
}

TEST(DialogTest, ChildrenComeBackAsTheirBoundObjectsOrAsStableWrappers) {
  const DialogTemplate dialogTemplate = ProbeTemplate();
  ProbeDialog dialog(dialogTemplate);
  RunModal(dialog, [](CDialog& shown) {
    auto& probe = static_cast<ProbeDialog&>(shown);
    EXPECT_EQ(probe.GetDlgItem(kProbeEdit), &probe.m_Edit);
    // This control has no member bound to it, so a wrapper is made for its handle. Asking again
    // has to return the same object, or pointers held by callers would stop matching.
    CWnd* const check = probe.GetDlgItem(kProbeCheck);
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->m_hWnd, Item(probe, kProbeCheck));
    EXPECT_EQ(probe.GetDlgItem(kProbeCheck), check);
    EXPECT_EQ(probe.GetDlgItem(999), nullptr);
    // The wrapper does not count as a permanent object; that is kept for windows bound to an
    // object of their own.
    EXPECT_EQ(CWnd::FromHandlePermanent(Item(probe, kProbeCheck)), nullptr);

    check->SetWindowText("Use GPS target");
    CString text;
    check->GetWindowText(text);
    EXPECT_EQ(text, "Use GPS target");
    check->EnableWindow(FALSE);
    EXPECT_FALSE(::IsWindowEnabled(check->m_hWnd));

    // The last argument limits the message to permanent objects. The edit control is one of them,
    // so it hears both calls and counts 2.
    probe.SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, FALSE, TRUE);
    probe.SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, FALSE, FALSE);
    EXPECT_EQ(probe.m_Edit.m_nInitialUpdates, 2);
    shown.EndDialog(IDOK);
  });
}

TEST(DialogTest, SystemMenuTakesCheckedEntries) {
  const DialogTemplate dialogTemplate = ProbeTemplate();
  ProbeDialog dialog(dialogTemplate);
  RunModal(dialog, [](CDialog& shown) {
    CMenu* const menu = shown.GetSystemMenu(FALSE);
    ASSERT_NE(menu, nullptr);
    // The system menu already has entries of its own, so positions are taken relative to this
    // count: the separator lands at count, the new entry at count + 1.
    const int count = ::GetMenuItemCount(*menu);
    EXPECT_TRUE(menu->AppendMenu(MF_SEPARATOR));
    EXPECT_TRUE(menu->AppendMenu(MF_STRING, 32, "Russian"));
    // CheckMenuItem returns the state before the call, which was unchecked.
    EXPECT_EQ(menu->CheckMenuItem(32, MF_BYCOMMAND | MF_CHECKED), MF_UNCHECKED);
    EXPECT_EQ(::GetMenuItemCount(*menu), count + 2);
    EXPECT_EQ(::GetMenuItemID(*menu, count + 1), 32u);
    EXPECT_TRUE(::GetMenuState(*menu, 32, MF_BYCOMMAND) & MF_CHECKED);
    char text[16] = {};
    EXPECT_EQ(::GetMenuStringA(*menu, 32, text, sizeof text, MF_BYCOMMAND), 7);
    EXPECT_STREQ(text, "Russian");
    menu->CheckMenuItem(32, MF_BYCOMMAND | MF_UNCHECKED);
    EXPECT_FALSE(::GetMenuState(*menu, 32, MF_BYCOMMAND) & MF_CHECKED);
    EXPECT_EQ(shown.GetSystemMenu(FALSE), menu);
    shown.EndDialog(IDOK);
  });
}

// "Вост." and a letter beyond the BMP: neither survives a trip through the
// ANSI code page of a Western system, so a window or menu that passed its
// texts through it would read back question marks.
TEST(DialogTest, WideTextsReachSubclassedWindowsAndTheMenuUnchanged) {
  static const WCHAR kRussian[] = {0x0412, 0x043E, 0x0441, 0x0442, 0x002E, 0};
  // The last two units are a surrogate pair for one character, so the length is three units, not
  // two.
  static const WCHAR kBeyondBmp[] = {0x0417, 0xD83D, 0xDCE1, 0};
  using Wide = std::basic_string<WCHAR>;
  auto windowText = [](HWND hwnd) {
    WCHAR text[32] = {};
    return Wide(text, static_cast<std::size_t>(::GetWindowTextW(hwnd, text, 32)));
  };
  const DialogTemplate dialogTemplate = ProbeTemplate();
  ProbeDialog dialog(dialogTemplate);
  RunModal(dialog, [&](CDialog& shown) {
    auto& probe = static_cast<ProbeDialog&>(shown);
    for (const WCHAR* text : {kRussian, kBeyondBmp}) {
      const int changes = probe.m_nEditChanges;
      probe.m_Edit.SetWindowText(text);
      // Setting a text raises one change notification, not one per character or per conversion.
      EXPECT_EQ(probe.m_nEditChanges, changes + 1);
      probe.SetWindowText(text);
      // The edit control and the dialog's own caption take different routes to the window, so both
      // are read back.
      for (HWND hwnd : {probe.m_Edit.m_hWnd, probe.m_hWnd}) {
        EXPECT_EQ(windowText(hwnd), Wide(text));
        EXPECT_EQ(::GetWindowTextLengthW(hwnd), static_cast<int>(Wide(text).size()));
      }
    }
    CMenu* const menu = shown.GetSystemMenu(FALSE);
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->AppendMenu(MF_STRING, 32, kRussian));
    WCHAR item[32] = {};
    // The returned length leaves out the terminator: five units for the Russian text.
    EXPECT_EQ(::GetMenuStringW(menu->m_hMenu, 32, item, 32, MF_BYCOMMAND), 5);
    EXPECT_EQ(Wide(item), Wide(kRussian));
    // A buffer too short keeps what fits and its terminator.
    EXPECT_EQ(::GetMenuStringW(menu->m_hMenu, 32, item, 3, MF_BYCOMMAND), 2);
    EXPECT_EQ(Wide(item), Wide(kRussian, 2));
    // Room for two units leaves one of text after the terminator. The caption still holds the
    // second string, the last one set in the loop.
    EXPECT_EQ(::GetWindowTextW(probe.m_hWnd, item, 2), 1);
    EXPECT_EQ(Wide(item), Wide(kBeyondBmp, 1));
    shown.EndDialog(IDOK);
  });
}

TEST(DialogTest, PaintHandlerGetsADeviceContextAndLeavesNothingToPaint) {
  const DialogTemplate dialogTemplate = ProbeTemplate();
  ProbeDialog dialog(dialogTemplate);
  RunModal(dialog, [](CDialog& shown) {
    auto& probe = static_cast<ProbeDialog&>(shown);
    // Showing the dialog may already have painted it, so the record is emptied first.
    probe.m_paintedWithDc.clear();
    ::InvalidateRect(probe.m_hWnd, nullptr, TRUE);
    ::UpdateWindow(probe.m_hWnd);
    // UpdateWindow sends the paint message directly, so the handler has run by the time it
    // returns. One entry, true, means one paint with a device context.
    EXPECT_EQ(probe.m_paintedWithDc, std::vector<bool>{true});
    // EndPaint validated the window: no second paint.
    ::UpdateWindow(probe.m_hWnd);
    EXPECT_EQ(probe.m_paintedWithDc.size(), 1u);
    shown.EndDialog(IDOK);
  });
}
