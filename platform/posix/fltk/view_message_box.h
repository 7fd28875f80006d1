// MessageBoxA's box, shown by the view.
#pragma once

#include "windows.h"

namespace tarnik::fltk_view {

int ShowMessageBox(HWND owner, const char* text, const char* caption, UINT type);

}  // namespace tarnik::fltk_view
