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

int CMenu::GetMenuItemCount() const { return ::GetMenuItemCount(m_hMenu); }

UINT CMenu::GetMenuItemID(int position) const { return ::GetMenuItemID(m_hMenu, position); }

UINT CMenu::GetMenuState(UINT id, UINT flags) const { return ::GetMenuState(m_hMenu, id, flags); }

int CMenu::GetMenuString(UINT id, CString& text, UINT flags) const {
  // Grow the buffer until the text fits with room to spare.
  for (int size = 256;; size *= 2) {
    char* buffer = text.GetBuffer(size);
    const int copied = ::GetMenuStringA(m_hMenu, id, buffer, size, flags);
    if (copied < size - 1 || size >= 65536) {
      text.ReleaseBuffer(copied > 0 ? copied : 0);
      return text.GetLength();
    }
  }
}
