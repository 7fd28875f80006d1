// Message boxes: a front end's, or a line on standard error. The program's one
// box, a reader thread that cannot start, is raised by the Windows reader only.
#include "posix_frontend.h"
#include "win32_user.h"

#include <cstdio>
#include <functional>
#include <mutex>

namespace {

struct MessageBoxHook {
  std::mutex mutex;
  std::function<int(HWND, const char*, const char*, UINT)> box;
};

MessageBoxHook& Hook() {
  static MessageBoxHook hook;
  return hook;
}

}  // namespace

void PosixSetMessageBox(std::function<int(HWND, const char*, const char*, UINT)> box) {
  std::lock_guard<std::mutex> lock(Hook().mutex);
  Hook().box = std::move(box);
}

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
  std::function<int(HWND, const char*, const char*, UINT)> box;
  {
    std::lock_guard<std::mutex> lock(Hook().mutex);
    box = Hook().box;
  }
  const char* shownCaption = caption ? caption : "Error";  // Windows' default caption
  const char* shownText = text ? text : "";
  if (box) return box(owner, shownText, shownCaption, type);
  static std::mutex output;
  std::lock_guard<std::mutex> lock(output);
  std::fprintf(stderr, "%s: %s\n", shownCaption, shownText);
  std::fflush(stderr);
  return IDOK;
}
