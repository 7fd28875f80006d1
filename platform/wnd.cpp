/*
 * Binds CWnd objects to window handles through one shared map and carries messages from the system
 * to them. For a subclassed window, StandardWindowProc looks up the object and calls WindowProc,
 * which offers the message to OnWndMsg and passes what is left to DefWindowProc, and so to the
 * procedure that was replaced. The message in progress is kept per thread, so that Default can
 * replay it. WM_NCDESTROY ends the binding.
 */
#include "platform/wnd.h"

#include "platform/ddx.h"
#include "platform/handler_trace.h"
#include "platform/winapp.h"

#include <vector>

namespace {

// Built on first use, so a CWnd that is itself a static object can be bound during start-up.
std::unordered_map<HWND, CWnd*>& PermanentMap() {
  static std::unordered_map<HWND, CWnd*> map;
  return map;
}

// The message being handled on this thread, for Default().
thread_local MSG t_currentMessage{};

LRESULT CallWindowObject(CWnd* wnd, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // Handlers send messages of their own, so calls nest: without the saved copy, Default() in the
  // outer handler would see the inner message after such a call.
  const MSG saved = t_currentMessage;
  t_currentMessage = MSG{hwnd, message, wParam, lParam, 0, {0, 0}};
  const LRESULT result = wnd->WindowProc(message, wParam, lParam);
  t_currentMessage = saved;
  return result;
}

void SendToDescendants(HWND parent, UINT message, WPARAM wParam, LPARAM lParam, BOOL deep,
                       BOOL onlyPermanent) {
  // Collected first: a handler may create or destroy siblings.
  std::vector<HWND> children;
  for (HWND child = ::GetWindow(parent, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
    children.push_back(child);
  }
  for (HWND child : children) {
    // An earlier child's handler may have destroyed this one since the list was made.
    if (!::IsWindow(child)) continue;
    if (!onlyPermanent) {
      ::SendMessageA(child, message, wParam, lParam);
    } else if (CWnd* wnd = CWnd::FromHandlePermanent(child)) {
      // Called directly, not through the window's procedure, so an object that was only attached
      // gets the message too.
      CallWindowObject(wnd, child, message, wParam, lParam);
    }
    if (deep && ::IsWindow(child)) SendToDescendants(child, message, wParam, lParam, deep, onlyPermanent);
  }
}

}  // namespace

// Lets go of the window but does not destroy it. A wrapper made by GetDlgItem holds a handle
// without being in the map, so it fails the test below and leaves the control's binding alone.
CWnd::~CWnd() {
  if (CWinApp* app = AfxGetApp(); app && app->m_pMainWnd == this) app->m_pMainWnd = nullptr;
  if (m_hWnd && FromHandlePermanent(m_hWnd) == this) {
    if (m_pfnSuper) {
      UnsubclassWindow();
    } else {
      Detach();
    }
  }
}

CWnd* CWnd::FromHandlePermanent(HWND hwnd) {
  const auto found = PermanentMap().find(hwnd);
  return found == PermanentMap().end() ? nullptr : found->second;
}

BOOL CWnd::Attach(HWND hwnd) {
  // Keeps the binding one to one: an object has one window at most, and a window one object.
  if (!hwnd || m_hWnd || FromHandlePermanent(hwnd)) return FALSE;
  PermanentMap()[hwnd] = this;
  m_hWnd = hwnd;
  return TRUE;
}

HWND CWnd::Detach() {
  const HWND hwnd = m_hWnd;
  // Does not put the window's procedure back; for a subclassed window UnsubclassWindow does that
  // first, while m_hWnd is still known.
  if (hwnd && FromHandlePermanent(hwnd) == this) PermanentMap().erase(hwnd);
  m_hWnd = nullptr;
  // Pointers that GetDlgItem returned for unbound children end here.
  m_childWrappers.clear();
  m_systemMenu.m_hMenu = nullptr;
  return hwnd;
}

BOOL CWnd::SubclassWindow(HWND hwnd) {
  // Attach comes before the procedure is switched; otherwise StandardWindowProc could be called
  // with no object to find.
  if (!::IsWindow(hwnd) || !Attach(hwnd)) return FALSE;
  // A wide procedure keeps a Unicode window Unicode: an ANSI one would pass
  // every text through the ANSI code page.
  m_pfnSuper = reinterpret_cast<WNDPROC>(
      ::SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&StandardWindowProc)));
  return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
  return parent && SubclassWindow(::GetDlgItem(parent->m_hWnd, static_cast<int>(id)));
}

HWND CWnd::UnsubclassWindow() {
  if (m_hWnd && m_pfnSuper) {
    ::SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
  }
  m_pfnSuper = nullptr;
  return Detach();
}

void CWnd::ReleaseWindow() {
  // The window is gone: only hand the original procedure back if nobody
  // subclassed it after us.
  const auto current = reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(m_hWnd, GWLP_WNDPROC));
  if (current == &StandardWindowProc) {
    UnsubclassWindow();
  } else {
    // Cleared without being restored, so that the later subclasser's procedure stays in place and
    // this object can be bound anew.
    m_pfnSuper = nullptr;
    Detach();
  }
}

LRESULT CALLBACK CWnd::StandardWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  CWnd* wnd = FromHandlePermanent(hwnd);
  // Reached when the object has been detached but the window still has this procedure.
  if (!wnd) return ::DefWindowProcW(hwnd, message, wParam, lParam);
  LRESULT result = 0;
  // No exception may unwind through the system's frames.
  try {
    result = CallWindowObject(wnd, hwnd, message, wParam, lParam);
  } catch (...) {
    TraceSwallowedException(hwnd, message);
    wnd->OnHandlerException();
  }
  // Looked up again because a handler may have detached or deleted the object; until the map
  // confirms it, wnd is only compared, not dereferenced.
  if (message == WM_NCDESTROY && FromHandlePermanent(hwnd) == wnd) {
    wnd->ReleaseWindow();
    // Comes last, since an override may delete the object; nothing touches wnd afterwards.
    wnd->PostNcDestroy();
  }
  return result;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (!OnWndMsg(message, wParam, lParam, &result)) result = DefWindowProc(message, wParam, lParam);
  return result;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  if (message == WM_COMMAND) {
    // An unhandled command returns FALSE, so WindowProc still gives it to the default processing.
    if (!OnCommand(wParam, lParam)) return FALSE;
    *result = 0;
    return TRUE;
  }
  return DispatchMapped(message, wParam, lParam, result);
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM) {
  // For example, wParam 0x000103E8 gives id 1000 and notification code 1.
  const UINT id = LOWORD(wParam);
  const UINT code = HIWORD(wParam);
  if (OnCmdMsg(id, code)) return TRUE;
  // Commands nobody in the window handles go to the application.
  CWinApp* app = AfxGetApp();
  return app && app->OnCmdMsg(id, code);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // The replaced procedure must be called through CallWindowProcW, not directly: the system may
  // have returned a special handle in its place, which also takes care of ANSI and Unicode
  // conversion.
  if (m_pfnSuper) return ::CallWindowProcW(m_pfnSuper, m_hWnd, message, wParam, lParam);
  return ::DefWindowProcW(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default() {
  const MSG& current = t_currentMessage;
  // Gives 0 outside message handling, or when the message in progress belongs to another window.
  if (!m_hWnd || current.hwnd != m_hWnd) return 0;
  return DefWindowProc(current.message, current.wParam, current.lParam);
}

const MessageMap* CWnd::GetMessageMap() const {
  static const MessageMap map{CCmdTarget::GetMessageMap(), {}};
  return &map;
}

// The arguments of these three are ignored: Default replays the message as it arrived, so a
// handler cannot change it by passing other values.
void CWnd::OnSysCommand(UINT, LPARAM) { Default(); }
void CWnd::OnPaint() { Default(); }
void CWnd::OnTimer(UINT_PTR) { Default(); }

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
  return ::SendMessageA(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
  return ::PostMessageA(m_hWnd, message, wParam, lParam);
}

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL deep,
                                    BOOL onlyPermanent) const {
  if (m_hWnd) SendToDescendants(m_hWnd, message, wParam, lParam, deep, onlyPermanent);
}

void CWnd::SetWindowText(LPCSTR text) { ::SetWindowTextA(m_hWnd, text ? text : ""); }

void CWnd::SetWindowText(LPCWSTR text) {
  static const WCHAR empty[] = {0};
  ::SetWindowTextW(m_hWnd, text ? text : empty);
}

void CWnd::GetWindowText(CString& text) const {
  const int length = ::GetWindowTextLengthA(m_hWnd);
  char* buffer = text.GetBuffer(length + 1);
  // The length asked for beforehand may exceed the real one, so the count actually copied sets the
  // string's end. For "abc", the buffer is 4 characters and 3 are copied.
  const int copied = ::GetWindowTextA(m_hWnd, buffer, length + 1);
  text.ReleaseBuffer(copied > 0 ? copied : 0);
}

CWnd* CWnd::GetDlgItem(int id) const {
  const HWND child = ::GetDlgItem(m_hWnd, id);
  if (!child) return nullptr;
  if (CWnd* bound = FromHandlePermanent(child)) return bound;
  std::unique_ptr<CWnd>& wrapper = m_childWrappers[child];
  if (!wrapper) {
    wrapper = std::make_unique<CWnd>();
    // Set directly rather than by Attach: the wrapper stays out of the map, so the control can
    // still be bound to an object by SubclassDlgItem later.
    wrapper->m_hWnd = child;
  }
  return wrapper.get();
}

LRESULT CWnd::SendDlgItemMessage(int id, UINT message, WPARAM wParam, LPARAM lParam) const {
  return ::SendDlgItemMessageA(m_hWnd, id, message, wParam, lParam);
}

DWORD CWnd::GetStyle() const { return static_cast<DWORD>(::GetWindowLongA(m_hWnd, GWL_STYLE)); }

BOOL CWnd::EnableWindow(BOOL enable) { return ::EnableWindow(m_hWnd, enable); }
BOOL CWnd::ShowWindow(int command) { return ::ShowWindow(m_hWnd, command); }
BOOL CWnd::IsIconic() const { return ::IsIconic(m_hWnd); }

void CWnd::GetClientRect(LPRECT rect) const {
  // A failed call leaves an empty rectangle, so callers never read unset values.
  if (!::GetClientRect(m_hWnd, rect)) *rect = RECT{0, 0, 0, 0};
}

HICON CWnd::SetIcon(HICON icon, BOOL bigIcon) {
  return reinterpret_cast<HICON>(
      SendMessage(WM_SETICON, bigIcon ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(icon)));
}

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapse, TIMERPROC proc) {
  return ::SetTimer(m_hWnd, id, elapse, proc);
}

CMenu* CWnd::GetSystemMenu(BOOL revert) {
  const HMENU menu = ::GetSystemMenu(m_hWnd, revert);
  // Also the case when revert is TRUE: the system then resets the menu and returns no handle.
  if (!menu) return nullptr;
  // One CMenu serves all calls, so each returns the same pointer.
  m_systemMenu.m_hMenu = menu;
  return &m_systemMenu;
}

BOOL CWnd::DestroyWindow() {
  if (!m_hWnd) return FALSE;
  // A subclassed window handles WM_NCDESTROY inside this call, which already clears m_hWnd.
  const BOOL destroyed = ::DestroyWindow(m_hWnd);
  // A window only attached never showed us its WM_NCDESTROY.
  if (destroyed && m_hWnd) Detach();
  return destroyed;
}

BOOL CWnd::UpdateData(BOOL saveAndValidate) {
  CDataExchange dx(this, saveAndValidate);
  DoDataExchange(&dx);
  return TRUE;
}

void CWnd::DoDataExchange(CDataExchange*) {}

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }
