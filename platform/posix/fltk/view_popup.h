// A popup menu of the native window, drawn in the dialog's font.
#pragma once

#include <FL/Fl_Menu_Item.H>

namespace tarnik::fltk_view {

// Shows `items` (ended by an empty item) at x, y of the screen until one is
// picked or the menu is dismissed; the Win32 layer keeps running meanwhile.
// The item picked, or null.
const Fl_Menu_Item* PopupInDialogFont(const Fl_Menu_Item* items, int x, int y);

}  // namespace tarnik::fltk_view
