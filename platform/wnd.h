// CWnd: a window object bound to an HWND, with message-map dispatch.
#pragma once

#include "platform/cstring.h"
#include "platform/menu.h"
#include "platform/message_map.h"
#include "platform/win32.h"

#include <memory>
#include <unordered_map>

// Sent to the children of a dialog after its initialisation data have run.
constexpr UINT WM_INITIALUPDATE = 0x0364;

class CDataExchange;

class CWnd : public CCmdTarget {
public:
  CWnd() = default;
  ~CWnd() override;

  HWND m_hWnd = nullptr;

  HWND GetSafeHwnd() const { return m_hWnd; }
  operator HWND() const { return GetSafeHwnd(); }

  // The object bound to hwnd by Attach or SubclassWindow, or null.
  static CWnd* FromHandlePermanent(HWND hwnd);
  BOOL Attach(HWND hwnd);
  HWND Detach();
  // Attach, and route the window's messages through this object's WindowProc.
  BOOL SubclassWindow(HWND hwnd);
  BOOL SubclassDlgItem(UINT id, CWnd* parent);
  HWND UnsubclassWindow();

  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
  BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
  void SendMessageToDescendants(UINT message, WPARAM wParam = 0, LPARAM lParam = 0, BOOL deep = TRUE,
                                BOOL onlyPermanent = FALSE) const;

  void SetWindowText(LPCSTR text);
  // Texts that may carry any script (the language strings): these reach a
  // Unicode window without passing through the ANSI code page.
  void SetWindowText(LPCWSTR text);
  void GetWindowText(CString& text) const;

  // The child with that id: the object bound to it, else a wrapper kept
  // by this window for as long as the window lives. Null without a child.
  CWnd* GetDlgItem(int id) const;
  LRESULT SendDlgItemMessage(int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
  DWORD GetStyle() const;

  BOOL EnableWindow(BOOL enable = TRUE);
  BOOL ShowWindow(int command);
  BOOL IsIconic() const;
  void GetClientRect(LPRECT rect) const;
  HICON SetIcon(HICON icon, BOOL bigIcon);
  UINT_PTR SetTimer(UINT_PTR id, UINT elapse, TIMERPROC proc = nullptr);
  // The window's system menu, valid while the window lives; null without one.
  CMenu* GetSystemMenu(BOOL revert);
  virtual BOOL DestroyWindow();

  // Moves all bound values to (FALSE) or from (TRUE) the controls.
  BOOL UpdateData(BOOL saveAndValidate = TRUE);
  virtual void DoDataExchange(CDataExchange* dx);

  // TRUE when the message was consumed and must not be dispatched.
  virtual BOOL PreTranslateMessage(MSG* msg);

  // The class library's windows are Unicode windows: a text parameter
  // reaches WindowProc and the handlers as UTF-16 on Windows (the system
  // converts what an ANSI caller sent), as UTF-8 on Linux.
  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  // The default processing of the message being handled.
  LRESULT Default();

  // The window procedure of every subclassed window.
  static LRESULT CALLBACK StandardWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

protected:
  const MessageMap* GetMessageMap() const override;
  virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
  virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
  virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  // After WM_NCDESTROY, once the object has let go of its window.
  virtual void PostNcDestroy() {}
  // A handler let an exception escape; the window procedure swallows it here.
  virtual void OnHandlerException() {}

  // Default handlers that a derived handler passes unhandled cases on to.
  void OnSysCommand(UINT id, LPARAM lParam);
  void OnPaint();
  void OnTimer(UINT_PTR id);

  WNDPROC m_pfnSuper = nullptr;

private:
  void ReleaseWindow();

  mutable std::unordered_map<HWND, std::unique_ptr<CWnd>> m_childWrappers;
  CMenu m_systemMenu;
};
