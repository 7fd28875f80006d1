#include "platform/ddx.h"

HWND CDataExchange::PrepareCtrl(int id) const { return ::GetDlgItem(m_pDlgWnd->m_hWnd, id); }

void DDX_Control(CDataExchange* dx, int id, CWnd& control) {
  // The exchange runs repeatedly; a control bound by an earlier run must not be subclassed again.
  if (control.m_hWnd) return;
  if (const HWND hwnd = dx->PrepareCtrl(id)) control.SubclassWindow(hwnd);
}
