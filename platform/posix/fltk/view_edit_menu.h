// The context menu that Windows gives every edit control: Undo, Cut, Copy,
// Paste, Delete, Select All, over the X clipboard.
#pragma once

#include "windows.h"

namespace tarnik::fltk_view {

// Pops up the menu of an edit at x, y (relative to the window of the current
// FLTK event), in its dialog's language; the edit takes the focus first, as
// on Windows.
void PopupEditMenu(HWND edit, int x, int y);

}  // namespace tarnik::fltk_view
