// The system menu and the menu functions over it.
#include "menu/menu_store.h"

#include "user/user_handles.h"
#include "window/window_object.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

using namespace tarnik::posix_user;

namespace {

// For a popup, id holds the numeric value of the same handle that submenu holds.
struct MenuItem {
  UINT flags;  // MF_* state bits, MF_SEPARATOR, MF_POPUP
  UINT_PTR id;
  std::string text;
  HMENU submenu;
};

struct Menu {
  std::vector<MenuItem> items;
  HWND owner = nullptr;  // the window whose system menu it is
};

constexpr UINT kStateBits = MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_DEFAULT | 0x0080 /* MF_HILITE */;

HandleTable<Menu>& Menus() {
  static HandleTable<Menu> table;
  return table;
}

// The shared pointer keeps the menu alive while a caller works on it, even if its handle is
// removed meanwhile.
std::shared_ptr<Menu> Find(HMENU menu) { return Menus().Find(HandleValue(menu)); }

struct Found {
  std::shared_ptr<Menu> menu;
  std::size_t index;
};

// An item by position, or by command anywhere below the menu.
bool FindItem(HMENU handle, UINT item, UINT flags, Found* found, int depth = 0) {
  const std::shared_ptr<Menu> menu = Find(handle);
  // The depth cap ends the recursion should a popup contain one of its own ancestors; levels 0 to
  // 16 are searched.
  if (!menu || depth > 16) return false;
  // A position counts in this menu alone; popups are not entered.
  if (flags & MF_BYPOSITION) {
    if (item >= menu->items.size()) return false;
    *found = {menu, item};
    return true;
  }
  // Depth first in item order, so the first match wins. A popup is entered but never matches by
  // its own id, and separators are skipped because their id 0 would otherwise answer to command 0.
  for (std::size_t i = 0; i < menu->items.size(); ++i) {
    const MenuItem& entry = menu->items[i];
    if (entry.flags & MF_POPUP) {
      if (FindItem(entry.submenu, item, flags, found, depth + 1)) return true;
    } else if (!(entry.flags & MF_SEPARATOR) && entry.id == item) {
      *found = {menu, i};
      return true;
    }
  }
  return false;
}

void ReportChange(const Menu& menu) {
  if (menu.owner) NotifyChange(menu.owner, PosixWindowChange::Menu);
}

HMENU NewSystemMenu(HWND owner) {
  auto menu = std::make_shared<Menu>();
  menu->owner = owner;
  menu->items = {
      {MF_STRING, SC_RESTORE, "&Restore", nullptr},
      {MF_STRING, SC_MOVE, "&Move", nullptr},
      {MF_STRING, SC_SIZE, "&Size", nullptr},
      {MF_STRING, SC_MINIMIZE, "Mi&nimize", nullptr},
      {MF_STRING, SC_MAXIMIZE, "Ma&ximize", nullptr},
      {MF_SEPARATOR, 0, "", nullptr},
      {MF_STRING | MF_DEFAULT, SC_CLOSE, "&Close\tAlt+F4", nullptr},
  };
  return HandleFrom<HMENU>(Menus().Add(menu));
}

}  // namespace

namespace tarnik::posix_user {

// Removes the table entry only; clearing the window's systemMenu field is left to the caller, as
// GetSystemMenu does.
void DestroySystemMenu(HMENU menu) { Menus().Remove(HandleValue(menu)); }

}  // namespace tarnik::posix_user

// The menu is built at the first request and the same handle is returned afterwards, so appended
// items last. A revert drops the menu and returns null; the next plain request builds the default
// items anew.
HMENU GetSystemMenu(HWND hwnd, BOOL revert) {
  const WindowPtr window = LookupOwnWindow(hwnd);
  if (!window) return nullptr;
  if (revert) {
    if (window->systemMenu) {
      DestroySystemMenu(window->systemMenu);
      window->systemMenu = nullptr;
      NotifyChange(hwnd, PosixWindowChange::Menu);
    }
    return nullptr;
  }
  if (!(window->style & WS_SYSMENU)) return nullptr;
  if (!window->systemMenu) window->systemMenu = NewSystemMenu(hwnd);
  return window->systemMenu;
}

BOOL AppendMenuA(HMENU handle, UINT flags, UINT_PTR idNewItem, LPCSTR text) {
  const std::shared_ptr<Menu> menu = Find(handle);
  if (!menu) {
    SetLastErrorValue(1401);  // ERROR_INVALID_MENU_HANDLE
    return FALSE;
  }
  // MF_BYPOSITION tells how to look an item up and is no state of the item, so it is not stored.
  MenuItem item{flags & ~MF_BYPOSITION, idNewItem, std::string(), nullptr};
  if (flags & MF_SEPARATOR) {
    item.id = 0;
  } else {
    if (flags & MF_POPUP) {
      item.submenu = reinterpret_cast<HMENU>(idNewItem);
      // Checked before the item is added, so a dead submenu handle leaves the menu unchanged.
      if (!Find(item.submenu)) return FALSE;
    }
    item.text = text ? text : "";
  }
  menu->items.push_back(std::move(item));
  ReportChange(*menu);
  return TRUE;
}

// Replaces a string item in place (by command or by position): its id, text
// and flags; separators and pop-ups are not changed into.
BOOL ModifyMenuA(HMENU handle, UINT position, UINT flags, UINT_PTR idNewItem, LPCSTR text) {
  Found found;
  if (!Find(handle) || (flags & (MF_POPUP | MF_SEPARATOR)) || !FindItem(handle, position, flags, &found)) {
    SetLastErrorValue(1456);  // ERROR_MENU_ITEM_NOT_FOUND
    return FALSE;
  }
  MenuItem& item = found.menu->items[found.index];
  // The flags are replaced, not merged: a check mark or grayed state is lost unless the caller
  // passes it again.
  item.flags = flags & ~MF_BYPOSITION;
  item.id = idNewItem;
  item.text = text ? text : "";
  item.submenu = nullptr;
  ReportChange(*found.menu);
  return TRUE;
}

// The check argument carries both the lookup mode and the new state. The result is the former
// MF_CHECKED bit, or -1 if there is no such item; the owner is notified only when the bit really
// changes.
DWORD CheckMenuItem(HMENU menu, UINT idCheckItem, UINT check) {
  Found found;
  if (!FindItem(menu, idCheckItem, check, &found)) return static_cast<DWORD>(-1);
  MenuItem& item = found.menu->items[found.index];
  const DWORD previous = item.flags & MF_CHECKED;
  item.flags = (check & MF_CHECKED) ? (item.flags | MF_CHECKED) : (item.flags & ~MF_CHECKED);
  if (previous != (item.flags & MF_CHECKED)) ReportChange(*found.menu);
  return previous;
}

int GetMenuItemCount(HMENU handle) {
  const std::shared_ptr<Menu> menu = Find(handle);
  return menu ? static_cast<int>(menu->items.size()) : -1;
}

// Both a bad position and a popup give -1; a separator gives its id, 0.
UINT GetMenuItemID(HMENU handle, int position) {
  const std::shared_ptr<Menu> menu = Find(handle);
  if (!menu || position < 0 || static_cast<std::size_t>(position) >= menu->items.size())
    return static_cast<UINT>(-1);
  const MenuItem& item = menu->items[static_cast<std::size_t>(position)];
  if (item.flags & MF_POPUP) return static_cast<UINT>(-1);
  return static_cast<UINT>(item.id);
}

UINT GetMenuState(HMENU menu, UINT id, UINT flags) {
  Found found;
  if (!FindItem(menu, id, flags, &found)) return static_cast<UINT>(-1);
  const MenuItem& item = found.menu->items[found.index];
  UINT state = item.flags & (kStateBits | MF_SEPARATOR);
  if (item.flags & MF_POPUP) {
    // A popup gives its item count in the high byte.
    const int count = GetMenuItemCount(item.submenu);
    // A popup with three plain items gives 0x0310: the count 3 shifted to 0x0300, plus MF_POPUP,
    // 0x0010. The mask keeps MF_SEPARATOR, 0x0800, out of the count, and a submenu that no longer
    // exists counts as empty.
    state = (static_cast<UINT>(count < 0 ? 0 : count) << 8) | (state & 0xFF) | MF_POPUP;
  }
  return state;
}

int GetMenuStringA(HMENU menu, UINT id, LPSTR text, int size, UINT flags) {
  Found found;
  if (!FindItem(menu, id, flags, &found)) return 0;
  const std::string& itemText = found.menu->items[found.index].text;
  // Without a usable buffer the result is the full length, so a caller can ask for the size first.
  // Otherwise it is the length copied: "&Close" with size 5 gives "&Clo" and 4.
  if (!text || size <= 0) return static_cast<int>(itemText.size());
  const std::size_t length = std::min(itemText.size(), static_cast<std::size_t>(size) - 1);
  std::memcpy(text, itemText.data(), length);
  text[length] = '\0';
  return static_cast<int>(length);
}
