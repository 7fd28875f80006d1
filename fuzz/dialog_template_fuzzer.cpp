// Dialog templates of known size: the template parser, then the dialog
// made from them, which must come to nothing when the parser refuses them.
#include "dialog/dialog_template.h"

#include <windows.h>
#include <posix_frontend.h>

#include <cstdio>
#include <cstdlib>

namespace {

void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "broken invariant: %s\n", what);
  std::abort();
}

INT_PTR CALLBACK AcceptEverything(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tarnik::posix_user::DialogTemplateData parsed;
  const bool valid = tarnik::posix_user::ParseDialogTemplate(data, size, &parsed);
  const HWND dialog =
      PosixCreateDialogIndirectParam(::GetModuleHandleA(nullptr), reinterpret_cast<LPCDLGTEMPLATEA>(data),
                                     size, nullptr, AcceptEverything, 0);
  Require(valid || dialog == nullptr, "a refused template made a dialog");
  if (dialog != nullptr) {
    Require(PosixChildWindows(dialog).size() <= parsed.items.size(), "more controls than the template has");
    ::DestroyWindow(dialog);
  }
  // What the dialog posted to itself goes with it.
  MSG msg;
  while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageA(&msg);
  return 0;
}
