// The window's system menu as a popup menu.
#pragma once

#include "windows.h"

namespace tarnik::fltk_view {

// Pops up the system menu of a dialog at x, y (relative to the window of the
// current FLTK event); the chosen command goes to the dialog as
// WM_SYSCOMMAND.
void PopupSystemMenu(HWND dialog, int x, int y);

}  // namespace tarnik::fltk_view
