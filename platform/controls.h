// The standard controls, as window objects over their messages.
#pragma once

#include "platform/wnd.h"

class CEdit : public CWnd {};

class CStatic : public CWnd {};

class CButton : public CWnd {};

class CComboBox : public CWnd {
public:
  int GetCurSel() const;
  int SetCurSel(int index);
  int GetCount() const;
  // The item's text; an empty text for an index out of range.
  void GetLBText(int index, CString& text) const;
  int AddString(LPCSTR text);
  void ResetContent();
};
