// CMenu: a wrapper of a menu handle that it does not own.
#pragma once

#include "platform/cstring.h"
#include "platform/win32.h"

class CMenu {
public:
  CMenu() = default;
  explicit CMenu(HMENU menu) : m_hMenu(menu) {}

  HMENU m_hMenu = nullptr;

  HMENU GetSafeHmenu() const { return m_hMenu; }
  operator HMENU() const { return GetSafeHmenu(); }

  BOOL AppendMenu(UINT flags, UINT_PTR idNewItem = 0, LPCSTR text = nullptr);
  // A string item whose text may carry any script (the language strings).
  BOOL AppendMenu(UINT flags, UINT_PTR idNewItem, LPCWSTR text);
  // Gives an item, found by command or position, a new id and text.
  BOOL ModifyMenu(UINT position, UINT flags, UINT_PTR idNewItem, LPCWSTR text);
  // The previous check state, or (UINT)-1 without such an item.
  UINT CheckMenuItem(UINT id, UINT check);
};
