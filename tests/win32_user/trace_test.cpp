// The trace switch: off, nothing is written; on, unhandled messages, failing
// calls and handler exceptions that the class library swallows each leave a
// line on standard error.
#include "test_dialog.h"

#include "platform/wnd.h"
#include "posix_trace.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace {

class CThrowingWnd : public CWnd {
protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_APP + 7) throw std::runtime_error("bad handler");
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

// Runs the action with TARNIK_TRACE set, or unset for null, and returns what reached standard
// error. The variable is removed afterwards, so that a setting does not leak into later tests.
std::string TracedWhile(const char* setting, const std::function<void()>& action) {
  if (setting)
    setenv("TARNIK_TRACE", setting, 1);
  else
    unsetenv("TARNIK_TRACE");
  testing::internal::CaptureStderr();
  action();
  const std::string written = testing::internal::GetCapturedStderr();
  unsetenv("TARNIK_TRACE");
  return written;
}

TEST(Trace, ReportsUnhandledMessagesFailingCallsAndSwallowedExceptionsOnlyWhenOn) {
  DialogTemplateBuilder t(true, WS_POPUP | WS_CAPTION, 100, 40, "Trace");
  t.Edit(100, WS_TABSTOP);
  TestDialog dialog(t);
  CThrowingWnd wnd;
  ASSERT_TRUE(wnd.SubclassWindow(dialog.Item(100)));
  // Provokes one event of each kind: a message left to default handling, a call on a null window,
  // and an exception thrown inside a subclassed control's procedure.
  const auto provoke = [&] {
    DefWindowProcA(dialog.Hwnd(), WM_APP + 5, 1, 2);
    EXPECT_EQ(GetWindowLongA(nullptr, GWL_STYLE), 0);
    ::SendMessageA(dialog.Item(100), WM_APP + 7, 0, 0);
  };

  for (const char* off : {static_cast<const char*>(nullptr), "", "0"})
    EXPECT_EQ(TracedWhile(off, provoke), "") << (off ? off : "unset");

  const std::string on = TracedWhile("1", provoke);
  // WM_APP is 0x8000, so WM_APP + 5 shows as 0x8005. Error 1400 is ERROR_INVALID_WINDOW_HANDLE,
  // from the call on the null window.
  EXPECT_NE(on.find("tarnik trace: unhandled message 0x8005"), std::string::npos) << on;
  EXPECT_NE(on.find("tarnik trace: a Win32 call failed with error 1400"), std::string::npos) << on;
  EXPECT_NE(on.find("threw \"bad handler\"; swallowed"), std::string::npos) << on;
  // Detaches from the edit while it still exists; wnd is destroyed before dialog, being declared
  // after it.
  wnd.UnsubclassWindow();
}

}  // namespace
