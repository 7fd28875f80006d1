// List boxes and ComboBoxEx32: no template of the program has them; they are
// here for dialog-initialisation data, whose records may add items to both.
#include "controls/control_list_items.h"
#include "window/window_create.h"

#include <algorithm>

using namespace tarnik::posix_user::list_items;

namespace tarnik::posix_user {

// Only the extended insert is handled here. Every other message goes on to ComboBoxProc, so a
// ComboBoxEx32 otherwise behaves like a plain combo box.
LRESULT ComboBoxExProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  const WindowPtr combo = LookupOwnWindow(hwnd);
  if (!combo) return 0;
  if (message == CBEM_INSERTITEMA) {
    const auto* item = reinterpret_cast<const COMBOBOXEXITEMA*>(lParam);
    if (!item) return -1;
    // The mask says which fields the caller filled in, so pszText is read only with CBEIF_TEXT
    // set. An item without text still gets its row, with an empty string.
    const std::string text = (item->mask & CBEIF_TEXT) && item->pszText ? item->pszText : "";
    return Insert(*combo, static_cast<int>(item->iItem), text);
  }
  return ComboBoxProc(hwnd, message, wParam, lParam);
}

// List box messages are dealt with in three steps: those that differ from the combo box in the
// switch, those that differ only in number through the alias table, and the rest by
// DefWindowProcA.
LRESULT ListBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  const WindowPtr list = LookupOwnWindow(hwnd);
  if (!list) return 0;
  // The list box messages have the combo box's meaning under other numbers.
  struct Alias {
    UINT listMessage;
    UINT comboMessage;
  };
  static const Alias aliases[] = {
      {LB_INSERTSTRING, CB_INSERTSTRING}, {LB_DELETESTRING, CB_DELETESTRING}, {LB_GETCOUNT, CB_GETCOUNT},
      {LB_GETCURSEL, CB_GETCURSEL},       {LB_SETCURSEL, CB_SETCURSEL},       {LB_GETTEXT, CB_GETLBTEXT},
      {LB_GETTEXTLEN, CB_GETLBTEXTLEN},
  };
  switch (message) {
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case LB_ADDSTRING: {
      const std::string text = TextOf(lParam);
      // A sorted list computes the place for the new text. Otherwise -1 stands for the end of the
      // list.
      const int at = (list->style & LBS_SORT) ? static_cast<int>(SortedPosition(list->list, text)) : -1;
      return Insert(*list, at, text);
    }
    case LB_RESETCONTENT:
      list->list.items.clear();
      // The selection is an index into the items just cleared, so it has to go with them.
      list->list.selection = -1;
      NotifyChange(hwnd, PosixWindowChange::State);
      return 0;
    case WM_KEYDOWN: {
      const int count = static_cast<int>(list->list.items.size());
      // With no selection (-1) in a filled list, both keys land on item 0: Down gives min(0, count
      // - 1), Up gives max(-2, 0). At either end the index stays as it is, so nothing is sent.
      int next = list->list.selection;
      if (wParam == VK_DOWN)
        next = std::min(next + 1, count - 1);
      else if (wParam == VK_UP)
        next = std::max(next - 1, 0);
      else
        return 0;
      // The count test matters for Up in an empty list, where next becomes 0 and would select an
      // item that does not exist.
      if (count > 0 && next != list->list.selection) {
        SetSelection(*list, next);
        if (list->style & LBS_NOTIFY) NotifyParent(hwnd, LBN_SELCHANGE);
      }
      return 0;
    }
    default:
      break;
  }
  for (const Alias& alias : aliases)
    if (alias.listMessage == message) {
      LRESULT result = 0;
      CommonListMessage(*list, alias.comboMessage, wParam, lParam, &result);
      return result;
    }
  LRESULT result = 0;
  // The font messages have the same number for every control, so they need no alias and are passed
  // on unchanged.
  if (message == WM_SETFONT || message == WM_GETFONT) {
    CommonListMessage(*list, message, wParam, lParam, &result);
    return result;
  }
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

}  // namespace tarnik::posix_user
