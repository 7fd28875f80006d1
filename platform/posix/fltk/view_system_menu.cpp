/*
 * Reads a dialog's system menu, keeps the commands that suit the window's style, shows them as an
 * FLTK popup and queues the chosen one to the dialog as WM_SYSCOMMAND. The menu is first copied
 * into entries that own their label text; the FLTK items then point into those strings. Items and
 * entries stay in the same order, so the picked item's offset finds its command.
 */
#include "view_system_menu.h"

#include "posix_frontend.h"
#include "view_font.h"
#include "view_input.h"
#include "view_popup.h"

#include <FL/Fl_Menu_Item.H>

#include <string>
#include <vector>

namespace tarnik::fltk_view {

namespace {

constexpr UINT kDefaultItem = 0x1000;  // MF_DEFAULT

// The standard commands Windows keeps in a window's system menu for its
// style. Moving is left to the desktop, which has its own means for it.
bool Offered(UINT id, DWORD style) {
  switch (id) {
    case SC_MOVE:
      return false;
    case SC_SIZE:
      return (style & WS_THICKFRAME) != 0;
    case SC_MINIMIZE:
      return (style & WS_MINIMIZEBOX) != 0;
    case SC_MAXIMIZE:
      return (style & WS_MAXIMIZEBOX) != 0;
    case SC_RESTORE:
      return (style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX)) != 0;
    // SC_CLOSE and commands the program added itself pass whatever the style.
    default:
      return true;
  }
}

struct Entry {
  std::string label;
  UINT id = 0;
  int flags = 0;
  int shortcut = 0;
  bool bold = false;
};

std::vector<Entry> ReadMenu(HMENU menu, const PosixWindowInfo& window) {
  std::vector<Entry> entries;
  bool divider = false;
  const int count = GetMenuItemCount(menu);
  for (int i = 0; i < count; ++i) {
    const UINT position = static_cast<UINT>(i);
    const UINT state = GetMenuState(menu, position, MF_BYPOSITION);
    if (state & MF_SEPARATOR) {
      // Held back until a kept entry follows, so leading, trailing and doubled separators leave no
      // stray line.
      divider = !entries.empty();
      continue;
    }
    const UINT id = GetMenuItemID(menu, i);
    if ((state & MF_POPUP) || !Offered(id, window.style)) continue;
    char text[256] = {};
    GetMenuStringA(menu, position, text, sizeof text, MF_BYPOSITION);
    Entry entry;
    entry.id = id;
    std::string label = text;
    const std::size_t tab = label.find('\t');
    if (tab != std::string::npos) {
      if (label.compare(tab + 1, std::string::npos, "Alt+F4") == 0) entry.shortcut = FL_ALT + FL_F + 4;
      label.erase(tab);
    }
    // '@' starts a symbol in FLTK labels; '&' marks the access key in both.
    for (char c : label) {
      entry.label += c;
      if (c == '@') entry.label += '@';
    }
    // Restore has nothing to undo while the window is neither minimised nor maximised, so it is
    // shown greyed.
    const bool restoreIdle = id == SC_RESTORE && !window.minimized && !(window.style & WS_MAXIMIZE);
    if ((state & (MF_GRAYED | MF_DISABLED)) || restoreIdle) entry.flags |= FL_MENU_INACTIVE;
    if (state & MF_CHECKED) entry.flags |= FL_MENU_TOGGLE | FL_MENU_VALUE;
    entry.bold = (state & kDefaultItem) != 0;
    // FLTK draws the divider below the item that carries the flag, so it goes on the entry before
    // this one.
    if (divider && !entries.empty()) entries.back().flags |= FL_MENU_DIVIDER;
    divider = false;
    entries.push_back(std::move(entry));
  }
  return entries;
}

}  // namespace

void PopupSystemMenu(HWND dialog, int x, int y) {
  PosixWindowInfo window;
  const HMENU menu = GetSystemMenu(dialog, FALSE);
  if (!menu || !PosixDescribeWindow(dialog, &window) || !window.enabled) return;
  // Must outlive the popup unchanged: the items hold bare pointers into these labels.
  const std::vector<Entry> entries = ReadMenu(menu, window);
  if (entries.empty()) return;
  const FltkViewFont font = DialogFont();
  std::vector<Fl_Menu_Item> items;
  for (const Entry& entry : entries) {
    Fl_Menu_Item item = {};
    item.text = entry.label.c_str();
    item.shortcut_ = entry.shortcut;
    item.flags = entry.flags;
    if (entry.bold) {
      item.labelfont_ = BoldDialogFont();
      item.labelsize_ = font.pixelSize;
    }
    items.push_back(item);
  }
  // An item with a null text ends an FLTK menu array; it has no entry of its own.
  items.push_back(Fl_Menu_Item{});
  const Fl_Menu_Item* const picked = PopupInDialogFont(items.data(), x, y);
  if (picked)
    QueuePost(dialog, WM_SYSCOMMAND, entries[static_cast<std::size_t>(picked - items.data())].id, 0);
}

}  // namespace tarnik::fltk_view
