// MessageBoxA's box, shown by the view.
#pragma once

#include "windows.h"

namespace fltk_view {

// The window thread: message boxes of other threads are shown on it.
void SetMessageBoxThread();
int ShowMessageBox(HWND owner, const char* text, const char* caption, UINT type);

}  // namespace fltk_view
