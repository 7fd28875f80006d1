// MessageBoxA's box, shown by the view.
#pragma once

#include "windows.h"

namespace fltk_view {

int ShowMessageBox(HWND owner, const char* text, const char* caption, UINT type);

}  // namespace fltk_view
