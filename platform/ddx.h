// Dialog data exchange: moving member values to and from a dialog's controls.
#pragma once

#include "platform/wnd.h"

class CDataExchange {
public:
  CDataExchange(CWnd* dialog, BOOL saveAndValidate)
      : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}

  // The control's handle; null when the dialog has no such control.
  HWND PrepareCtrl(int id) const;

  BOOL m_bSaveAndValidate;  // TRUE: controls to members
  CWnd* m_pDlgWnd;
};

// Binds the control to the member, which GetDlgItem then returns.
void DDX_Control(CDataExchange* dx, int id, CWnd& control);
