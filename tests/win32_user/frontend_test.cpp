// The Linux-only services for a front end.
#include "test_dialog.h"

#include "posix_frontend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace {

enum { kLocator = 900, kUse, kPorts };

// The order of the controls matters to the tests: it is the order of the child windows and of the
// Tab key, and the edit, being first, gets the focus when the dialog opens.
DialogTemplateBuilder FrontTemplate() {
  DialogTemplateBuilder t(true, WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, 150, 80, "Front");
  t.Edit(kLocator, WS_TABSTOP, 14, 29, 45, 14)
      .Button(kUse, "Use", BS_AUTOCHECKBOX | WS_TABSTOP, 10, 50, 60, 10)
      .Combo(kPorts, CBS_DROPDOWNLIST | WS_TABSTOP, 80, 10, 50, 80);
  return t;
}

TEST(FrontEnd, DescribesTheWindowTree) {
  DialogTemplateBuilder t = FrontTemplate();
  TestDialog dialog(t);
  const std::vector<HWND> tops = PosixTopLevelWindows();
  // Only looks for the dialog among the top-level windows, so others may exist beside it.
  EXPECT_NE(std::find(tops.begin(), tops.end(), dialog.Hwnd()), tops.end());
  EXPECT_EQ(PosixChildWindows(dialog.Hwnd()),
            (std::vector<HWND>{dialog.Item(kLocator), dialog.Item(kUse), dialog.Item(kPorts)}));

  SetWindowTextA(GetDlgItem(dialog.Hwnd(), kLocator), "KO50FK");
  dialog.Send(kUse, BM_SETCHECK, BST_CHECKED);
  dialog.Send(kPorts, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("None"));
  dialog.Send(kPorts, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Com1"));
  dialog.Send(kPorts, CB_SETCURSEL, 1);

  // One object serves for the dialog and its controls, so the values compared must come from the
  // latest call and not be left over from the one before.
  PosixWindowInfo info;
  ASSERT_TRUE(PosixDescribeWindow(dialog.Hwnd(), &info));
  EXPECT_EQ(info.kind, PosixWindowKind::Dialog);
  EXPECT_EQ(info.text, "Front");
  EXPECT_TRUE(info.visible);
  EXPECT_TRUE(info.active);
  EXPECT_EQ(info.language, 0);  // not from the resources
  std::string face;
  int points = 0;
  EXPECT_TRUE(PosixDescribeFont(info.font, &face, &points));
  EXPECT_EQ(face, "MS Sans Serif");
  EXPECT_EQ(points, 8);

  ASSERT_TRUE(PosixDescribeWindow(dialog.Item(kLocator), &info));
  EXPECT_EQ(info.kind, PosixWindowKind::Edit);
  EXPECT_EQ(info.id, kLocator);
  EXPECT_EQ(info.text, "KO50FK");
  EXPECT_TRUE(info.focused);
  EXPECT_EQ(info.parent, dialog.Hwnd());
  EXPECT_EQ(info.rect.left, 21);  // 14 dialog units at 6 pixels per 4
  // 45 dialog units at 6 pixels per 4 are 67.5, rounded up to 68.
  EXPECT_EQ(info.rect.right - info.rect.left, 68);

  ASSERT_TRUE(PosixDescribeWindow(dialog.Item(kUse), &info));
  EXPECT_EQ(info.kind, PosixWindowKind::Button);
  EXPECT_EQ(info.checkState, static_cast<UINT>(BST_CHECKED));
  EXPECT_FALSE(info.focused);

  ASSERT_TRUE(PosixDescribeWindow(dialog.Item(kPorts), &info));
  EXPECT_EQ(info.kind, PosixWindowKind::ComboBox);
  EXPECT_EQ(info.items, (std::vector<std::string>{"None", "Com1"}));
  EXPECT_EQ(info.selection, 1);
  // A drop-down list has no text of its own to edit; it reports that of the selected item, index 1
  // counted from 0.
  EXPECT_EQ(info.text, "Com1");

  // A value that is no window handle gives false.
  EXPECT_FALSE(PosixDescribeWindow(reinterpret_cast<HWND>(static_cast<UINT_PTR>(0x5555)), &info));
}

TEST(FrontEnd, ListenersHearChangesUntilRemoved) {
  std::vector<std::pair<HWND, PosixWindowChange>> heard;
  // The listener holds a reference to heard, so it has to be removed before that vector goes out
  // of scope.
  const int id =
      PosixAddChangeListener([&](HWND hwnd, PosixWindowChange change) { heard.emplace_back(hwnd, change); });
  DialogTemplateBuilder t = FrontTemplate();
  HWND edit, use, hwnd;
  {
    TestDialog dialog(t);
    // The handles are copied because they are still needed for comparison after the dialog is
    // gone.
    hwnd = dialog.Hwnd();
    edit = dialog.Item(kLocator);
    use = dialog.Item(kUse);
    // Searches the whole record, so neither the order of the changes nor repeated reports matter.
    auto saw = [&](HWND target, PosixWindowChange change) {
      return std::find(heard.begin(), heard.end(), std::make_pair(target, change)) != heard.end();
    };
    EXPECT_TRUE(saw(hwnd, PosixWindowChange::Created));
    EXPECT_TRUE(saw(edit, PosixWindowChange::Created));
    EXPECT_TRUE(saw(hwnd, PosixWindowChange::Shown));
    // Emptied before each new step, so that an earlier report cannot satisfy a later check.
    heard.clear();
    SetWindowTextA(edit, "JJ00AA");
    EXPECT_TRUE(saw(edit, PosixWindowChange::Text));
    dialog.Send(kUse, BM_CLICK);
    EXPECT_TRUE(saw(use, PosixWindowChange::State));
    // The click moves the focus from the edit to the check box, and both the gaining and the
    // losing window report it.
    EXPECT_TRUE(saw(use, PosixWindowChange::Focus));
    EXPECT_TRUE(saw(edit, PosixWindowChange::Focus));
    heard.clear();
    EnableWindow(edit, FALSE);
    EXPECT_TRUE(saw(edit, PosixWindowChange::State));
    AppendMenuA(GetSystemMenu(hwnd, FALSE), MF_STRING, 16, "About");
    EXPECT_TRUE(saw(hwnd, PosixWindowChange::Menu));
    // What is heard from here on comes from the destruction of the dialog at the end of the block.
    heard.clear();
  }
  EXPECT_NE(std::find(heard.begin(), heard.end(), std::make_pair(edit, PosixWindowChange::Destroyed)),
            heard.end());
  EXPECT_NE(std::find(heard.begin(), heard.end(), std::make_pair(hwnd, PosixWindowChange::Destroyed)),
            heard.end());
  PosixRemoveChangeListener(id);
  heard.clear();
  // Creating a second dialog would be reported as the first one was; the record stays empty
  // because the listener is gone.
  TestDialog again(t);
  EXPECT_TRUE(heard.empty());
}

// A wait hook standing for a toolkit's event loop.
struct ToolkitWait {
  // Guards wake and timeouts, since Wake may be called from another thread than Wait.
  std::mutex mutex;
  std::condition_variable woken;
  bool wake = false;
  std::vector<int> timeouts;

  void Wait(int timeoutMs) {
    std::unique_lock<std::mutex> lock(mutex);
    timeouts.push_back(timeoutMs);
    // The flag is tested before sleeping as well as after each wakening, so a Wake that comes
    // before Wait is not lost and a spurious wakening does not end the wait.
    const auto ready = [this] { return wake; };
    if (timeoutMs < 0)
      woken.wait(lock, ready);
    else
      woken.wait_for(lock, std::chrono::milliseconds(timeoutMs), ready);
    // Uses up the wake, so that the next Wait sleeps again. Several wakes before it count as one.
    wake = false;
  }
  void Wake() {
    std::lock_guard<std::mutex> lock(mutex);
    wake = true;
    woken.notify_all();
  }
};

TEST(FrontEnd, GetMessageWaitsThroughTheHookUntilTheTimerOrAWake) {
  DialogTemplateBuilder t = FrontTemplate();
  TestDialog dialog(t);
  // Empties the queue, so that the first GetMessageA has to wait for the timer.
  PumpMessages();
  ToolkitWait toolkit;
  // Both functions refer to toolkit, so they must be taken out again before it is destroyed, as
  // the last line of the test does.
  PosixSetMessageWait([&](int timeout) { toolkit.Wait(timeout); }, [&] { toolkit.Wake(); });

  SetTimer(dialog.Hwnd(), 3, 40, nullptr);
  MSG msg;
  ASSERT_TRUE(GetMessageA(&msg, nullptr, 0, 0));
  EXPECT_EQ(msg.message, WM_TIMER);
  ASSERT_FALSE(toolkit.timeouts.empty());
  // There may be several waits, each for the time that remains, so every value has to lie between
  // 0 and the 40 milliseconds of the timer.
  for (int timeout : toolkit.timeouts) {
    EXPECT_GE(timeout, 0);
    EXPECT_LE(timeout, 40);
  }
  // A timer still running would put a limit on the next wait, where -1 is expected.
  KillTimer(dialog.Hwnd(), 3);

  // Without timers the wait has no limit; a post from another thread ends it.
  toolkit.timeouts.clear();
  std::thread poster([&] {
    // The pause lets the other thread enter its wait first; a message already in the queue could
    // be returned without any wait being recorded.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    PostMessageA(dialog.Hwnd(), WM_APP + 3, 7, 0);
  });
  ASSERT_TRUE(GetMessageA(&msg, nullptr, 0, 0));
  poster.join();
  EXPECT_EQ(msg.message, WM_APP + 3u);
  EXPECT_EQ(msg.wParam, 7u);
  ASSERT_FALSE(toolkit.timeouts.empty());
  EXPECT_EQ(toolkit.timeouts.front(), -1);
  PosixSetMessageWait(nullptr, nullptr);
}

TEST(FrontEnd, BuiltInWaitWakesForPostsFromOtherThreads) {
  std::atomic<bool> posted{false};
  std::thread poster([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    posted = true;
    PostMessageA(nullptr, WM_APP + 4, 0, 0);  // a thread message goes to the poster's own queue
  });
  // Joined before the queue is looked at, so an empty result cannot mean that the post is still to
  // come.
  poster.join();
  MSG msg;
  EXPECT_FALSE(PeekMessageA(&msg, nullptr, WM_APP + 4, WM_APP + 4, PM_REMOVE));

  DialogTemplateBuilder t = FrontTemplate();
  TestDialog dialog(t);
  PumpMessages();
  std::thread other([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    PostMessageA(dialog.Hwnd(), WM_APP + 5, 0, 0);
  });
  ASSERT_TRUE(GetMessageA(&msg, nullptr, 0, 0));
  other.join();
  EXPECT_EQ(msg.message, WM_APP + 5u);
  EXPECT_TRUE(posted);
}

TEST(FrontEnd, FontMetricsComeFromTheFrontEnd) {
  PosixSetFontMetrics([](const std::string& face, int points, int, bool, SIZE* units) {
    // Metrics are given for one font and size only; false reports that there are none for any
    // other.
    if (face != "MS Sans Serif" || points != 8) return false;
    *units = {7, 15};
    return true;
  });
  DialogTemplateBuilder t = FrontTemplate();
  {
    TestDialog dialog(t);
    // Four units across and eight down make exactly one base unit each way, so the mapped corner
    // is the font's own size: 7 by 15 here, and 6 by 13 once the function is removed.
    RECT r = {4, 8, 0, 0};
    MapDialogRect(dialog.Hwnd(), &r);
    EXPECT_EQ(r.left, 7);
    EXPECT_EQ(r.top, 15);
  }
  PosixSetFontMetrics(nullptr);
  // A new dialog is created after the removal, so that it is measured without the function.
  TestDialog dialog(t);
  RECT r = {4, 8, 0, 0};
  MapDialogRect(dialog.Hwnd(), &r);
  EXPECT_EQ(r.left, 6);
  EXPECT_EQ(r.top, 13);
}

TEST(FrontEnd, ShiftTabFollowsTheKeyStateOfPostedInput) {
  DialogTemplateBuilder t = FrontTemplate();
  TestDialog dialog(t);
  ASSERT_EQ(GetFocus(), dialog.Item(kLocator));
  PostMessageA(GetFocus(), WM_KEYDOWN, VK_SHIFT, 1);
  // The key state follows messages taken from the queue, so Shift counts as held only after
  // pumping. A negative GetKeyState means that the key is down.
  PumpMessages(dialog.Hwnd());
  EXPECT_LT(GetKeyState(static_cast<int>(VK_SHIFT)), 0);
  DialogKey(dialog.Hwnd(), WM_KEYDOWN, VK_TAB);
  // Shift+Tab from the first control goes round to the last one, and the plain Tab below goes
  // round the other way.
  EXPECT_EQ(GetFocus(), dialog.Item(kPorts));
  PostMessageA(GetFocus(), WM_KEYUP, VK_SHIFT, 1);
  PumpMessages(dialog.Hwnd());
  EXPECT_GE(GetKeyState(static_cast<int>(VK_SHIFT)), 0);
  DialogKey(dialog.Hwnd(), WM_KEYDOWN, VK_TAB);
  EXPECT_EQ(GetFocus(), dialog.Item(kLocator));
}

}  // namespace
