#include "platform/controls.h"

int CComboBox::GetCurSel() const { return static_cast<int>(SendMessage(CB_GETCURSEL)); }

int CComboBox::SetCurSel(int index) {
  return static_cast<int>(SendMessage(CB_SETCURSEL, static_cast<WPARAM>(index)));
}

int CComboBox::GetCount() const { return static_cast<int>(SendMessage(CB_GETCOUNT)); }

void CComboBox::GetLBText(int index, CString& text) const {
  const auto length = SendMessage(CB_GETLBTEXTLEN, static_cast<WPARAM>(index));
  // CB_ERR is negative: no item has this index.
  if (length < 0) {
    text.Empty();
    return;
  }
  // One more than the length, because the control also writes a terminating zero.
  char* buffer = text.GetBuffer(static_cast<int>(length) + 1);
  const auto copied = SendMessage(CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer));
  // An error must become 0: a negative length would make ReleaseBuffer search for a zero instead.
  text.ReleaseBuffer(copied > 0 ? static_cast<int>(copied) : 0);
}

int CComboBox::AddString(LPCSTR text) {
  return static_cast<int>(SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)));
}

void CComboBox::ResetContent() { SendMessage(CB_RESETCONTENT); }
