#include "platform/ddx.h"

#include <cctype>

namespace {

bool IsButtonClass(HWND hwnd) {
  char name[16] = {};
  if (::GetClassNameA(hwnd, name, static_cast<int>(sizeof name)) <= 0) return false;
  const char* expected = "button";
  const char* actual = name;
  for (; *expected && *actual; ++expected, ++actual) {
    if (std::tolower(static_cast<unsigned char>(*actual)) != *expected) return false;
  }
  return *expected == '\0' && *actual == '\0';
}

DWORD StyleOf(HWND hwnd) { return static_cast<DWORD>(::GetWindowLongA(hwnd, GWL_STYLE)); }

bool IsRadioButton(HWND hwnd) {
  const DWORD type = StyleOf(hwnd) & BS_TYPEMASK;
  return (type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON) && IsButtonClass(hwnd);
}

}  // namespace

HWND CDataExchange::PrepareCtrl(int id) const { return ::GetDlgItem(m_pDlgWnd->m_hWnd, id); }

void DDX_Control(CDataExchange* dx, int id, CWnd& control) {
  if (control.m_hWnd) return;
  if (const HWND hwnd = dx->PrepareCtrl(id)) control.SubclassWindow(hwnd);
}

void DDX_Radio(CDataExchange* dx, int id, int& value) {
  const HWND first = dx->PrepareCtrl(id);
  if (!first) return;
  if (dx->m_bSaveAndValidate) value = -1;
  int index = 0;
  HWND firstRadio = nullptr;
  for (HWND button = first; button; button = ::GetWindow(button, GW_HWNDNEXT)) {
    if (button != first && (StyleOf(button) & WS_GROUP)) break;
    if (!IsRadioButton(button)) continue;
    if (!firstRadio) firstRadio = button;
    if (dx->m_bSaveAndValidate) {
      if (::SendMessageA(button, BM_GETCHECK, 0, 0) != BST_UNCHECKED) value = index;
    } else {
      ::SendMessageA(button, BM_SETCHECK, index == value ? BST_CHECKED : BST_UNCHECKED, 0);
    }
    ++index;
  }
  // Unchecking a radio button takes its tab stop (the stop goes with the
  // check), so a group left without a choice would drop out of the Tab
  // order: its first button keeps the stop instead.
  if (!dx->m_bSaveAndValidate && firstRadio && (value < 0 || value >= index))
    ::SetWindowLongPtrA(firstRadio, GWL_STYLE, static_cast<LONG_PTR>(StyleOf(firstRadio) | WS_TABSTOP));
}

void DDX_CBIndex(CDataExchange* dx, int id, int& index) {
  const HWND combo = dx->PrepareCtrl(id);
  if (!combo) return;
  if (dx->m_bSaveAndValidate) {
    index = static_cast<int>(::SendMessageA(combo, CB_GETCURSEL, 0, 0));
  } else {
    ::SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
  }
}

void DDX_Check(CDataExchange* dx, int id, int& value) {
  const HWND button = dx->PrepareCtrl(id);
  if (!button) return;
  if (dx->m_bSaveAndValidate) {
    value = static_cast<int>(::SendMessageA(button, BM_GETCHECK, 0, 0));
  } else {
    ::SendMessageA(button, BM_SETCHECK, static_cast<WPARAM>(value), 0);
  }
}
