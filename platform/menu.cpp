/*
 * Forwards each call to the system menu function on the wrapped handle; the text's type selects
 * the ANSI or wide variant, and results come back unchanged.
 */
#include "platform/menu.h"

BOOL CMenu::AppendMenu(UINT flags, UINT_PTR idNewItem, LPCSTR text) {
  return ::AppendMenuA(m_hMenu, flags, idNewItem, text);
}

BOOL CMenu::AppendMenu(UINT flags, UINT_PTR idNewItem, LPCWSTR text) {
  return ::AppendMenuW(m_hMenu, flags, idNewItem, text);
}

BOOL CMenu::ModifyMenu(UINT position, UINT flags, UINT_PTR idNewItem, LPCWSTR text) {
  return ::ModifyMenuW(m_hMenu, position, flags, idNewItem, text);
}

UINT CMenu::CheckMenuItem(UINT id, UINT check) {
  return static_cast<UINT>(::CheckMenuItem(m_hMenu, id, check));
}
