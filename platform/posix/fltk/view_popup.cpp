#include "view_popup.h"

#include "fltk_view.h"
#include "view_sync.h"

#include <FL/Fl_Group.H>
#include <FL/Fl_Menu_Button.H>

namespace tarnik::fltk_view {

const Fl_Menu_Item* PopupInDialogFont(const Fl_Menu_Item* items, int x, int y) {
  const FltkViewFont font = DialogFont();
  // A button of no group only lends the menu its font.
  Fl_Group* const current = Fl_Group::current();
  Fl_Group::current(nullptr);
  Fl_Menu_Button style(0, 0, 1, 1);
  Fl_Group::current(current);
  style.textfont(font.flFont);
  style.textsize(font.pixelSize);
  CLayerPump pump;
  return items->popup(x, y, nullptr, nullptr, &style);
}

}  // namespace tarnik::fltk_view
