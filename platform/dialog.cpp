#include "platform/dialog.h"

#include "platform/handler_trace.h"
#include "platform/winapp.h"

namespace {

constexpr UINT kFirstKeyMessage = 0x0100;
constexpr UINT kLastKeyMessage = 0x0109;
constexpr UINT kFirstMouseMessage = 0x0200;
constexpr UINT kLastMouseMessage = 0x020E;
constexpr UINT kSystemTimerMessage = 0x0118;
constexpr WPARAM kIdleFromDialogBox = 0;  // WM_ENTERIDLE: a dialog box is idle

bool IsInputMessage(UINT message) {
  return (message >= kFirstKeyMessage && message <= kLastKeyMessage) ||
         (message >= kFirstMouseMessage && message <= kLastMouseMessage);
}

// Whether a message counts as activity, after which the loop goes idle again.
bool WakesIdle(const MSG& msg, POINT& lastMouse) {
  // Neither is user activity; idle work that causes painting would otherwise keep starting new
  // idle rounds.
  if (msg.message == WM_PAINT || msg.message == kSystemTimerMessage) return false;
  if (msg.message == WM_MOUSEMOVE) {
    // Windows also sends WM_MOUSEMOVE when the pointer has not moved, for instance when a window
    // changes beneath it.
    const bool moved = msg.pt.x != lastMouse.x || msg.pt.y != lastMouse.y;
    lastMouse = msg.pt;
    return moved;
  }
  return true;
}

}  // namespace

CDialog::CDialog(UINT templateId, CWnd* parent)
    : m_lpszTemplateName(MAKEINTRESOURCEA(templateId)), m_pParentWnd(parent) {}

CDialog::~CDialog() {
  // In a destructor the overrides of derived classes no longer run, so DestroyWindow here reaches
  // CDialog's versions at most.
  if (m_hWnd && FromHandlePermanent(m_hWnd) == this) DestroyWindow();
}

const MessageMap* CDialog::GetMessageMap() const {
  static const MessageMap map{CWnd::GetMessageMap(),
                              {
                                  MapCommand(IDOK, &CDialog::OnOK),
                                  MapCommand(IDCANCEL, &CDialog::OnCancel),
                              }};
  return &map;
}

int CDialog::DoModal() {
  const HINSTANCE instance = AfxGetResourceHandle();
  const LPCDLGTEMPLATEA dialogTemplate = LoadTemplate(instance);
  if (!dialogTemplate) return -1;
  return RunModalFromTemplate(dialogTemplate, instance);
}

WORD CDialog::GetTemplateLanguage() const { return MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL); }

LPCDLGTEMPLATEA CDialog::LoadTemplate(HINSTANCE instance) const {
  if (!m_lpszTemplateName) return m_lpDialogTemplate;
  const HRSRC resource = ::FindResourceExA(instance, RT_DIALOG, m_lpszTemplateName, GetTemplateLanguage());
  const HGLOBAL templateHandle = resource ? ::LoadResource(instance, resource) : nullptr;
  return templateHandle ? static_cast<LPCDLGTEMPLATEA>(::LockResource(templateHandle)) : m_lpDialogTemplate;
}

HWND CDialog::PreModal() {
  HWND owner = m_pParentWnd ? m_pParentWnd->m_hWnd : nullptr;
  if (!owner) {
    CWnd* mainWnd = AfxGetMainWnd();
    // A dialog may itself be the main window, and it cannot own itself.
    if (mainWnd && mainWnd != this) owner = mainWnd->m_hWnd;
  }
  // A modal dialog is owned by a top-level window, never by a child.
  while (owner && (static_cast<DWORD>(::GetWindowLongA(owner, GWL_STYLE)) & WS_CHILD)) {
    owner = ::GetParent(owner);
  }
  return owner;
}

int CDialog::RunModalFromTemplate(LPCDLGTEMPLATEA dialogTemplate, HINSTANCE instance) {
  const HWND parent = PreModal();
  bool reenableParent = false;
  // An owner that was already disabled is left so at the end, since whoever disabled it still
  // counts on that.
  if (parent && ::IsWindowEnabled(parent)) {
    ::EnableWindow(parent, FALSE);
    reenableParent = true;
  }
  m_nModalResult = -1;
  // Set before the window exists: OnInitDialog runs inside the create call and may already call
  // EndDialog, in which case the loop is never entered.
  m_bContinueModal = true;
  bool wasActive = false;
  try {
    // A Unicode window: the template's texts reach the screen as they are,
    // whatever the ANSI code page.
    const HWND created = ::CreateDialogIndirectParamW(instance, dialogTemplate, parent, &DialogProc,
                                                      reinterpret_cast<LPARAM>(this));
    if (created && m_bContinueModal) RunModalLoop((GetStyle() & DS_NOIDLEMSG) != 0);
    if (m_hWnd) {
      // Hiding hands the activation on, so ask before.
      wasActive = ::GetActiveWindow() == m_hWnd;
      ShowWindow(SW_HIDE);
    }
  } catch (...) {
    TraceSwallowedException(m_hWnd, 0);
    m_nModalResult = -1;
  }
  m_bContinueModal = false;
  if (reenableParent) ::EnableWindow(parent, TRUE);
  // Hiding may have activated some other window. The owner gets the activation back only if the
  // dialog had it, and only once it is enabled.
  if (parent && wasActive) ::SetActiveWindow(parent);
  DestroyWindow();
  PostModal();
  return m_nModalResult;
}

int CDialog::RunModalLoop(BOOL noIdleMessages) {
  CWinApp* const app = AfxGetApp();
  const HWND parent = ::GetParent(m_hWnd);
  // A template without WS_VISIBLE stays hidden until the queue first runs empty, so the dialog
  // appears after its pending messages are handled.
  bool showOnIdle = (GetStyle() & WS_VISIBLE) == 0;
  bool idle = true;
  LONG idleCount = 0;
  POINT lastMouse{-1, -1};
  MSG msg{};
  m_bInModalLoop = true;
  auto show = [&] {
    if (!showOnIdle) return;
    ShowWindow(SW_SHOWNORMAL);
    ::UpdateWindow(m_hWnd);
    showOnIdle = false;
  };
  while (m_bContinueModal) {
    // Idle phase: the queue is only looked at, and the first waiting message ends it.
    while (idle && m_bContinueModal && !::PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
      show();
      if (!noIdleMessages && parent && idleCount == 0) {
        ::SendMessageA(parent, WM_ENTERIDLE, kIdleFromDialogBox, reinterpret_cast<LPARAM>(m_hWnd));
      }
      // Idle calls count up from 0 and go on while OnModalIdle returns nonzero; after that the
      // loop blocks in GetMessage.
      if (!app || !app->OnModalIdle(this, idleCount++)) idle = false;
    }
    while (m_bContinueModal) {
      if (!::GetMessageW(&msg, nullptr, 0, 0)) {
        // WM_QUIT belongs to the outer loop: leave it for that one.
        ::PostQuitMessage(static_cast<int>(msg.wParam));
        m_nModalResult = -1;
        m_bContinueModal = false;
        break;
      }
      const BOOL consumed = app ? app->PreTranslateMessage(&msg) : PreTranslateMessage(&msg);
      if (!consumed) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
      }
      // Shows a dialog that is still hidden even though the queue has not run empty yet.
      if (msg.message == kSystemTimerMessage || msg.message == WM_SYSKEYDOWN) show();
      if (WakesIdle(msg, lastMouse)) {
        idle = true;
        idleCount = 0;
      }
      // With the queue empty, control returns to the outer loop for idle work, provided a message
      // has set idle again.
      if (!::PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE)) break;
    }
  }
  m_bInModalLoop = false;
  return m_nModalResult;
}

void CDialog::EndDialog(int result) {
  m_nModalResult = result;
  // A further call still replaces the result, but there is no loop left to stop.
  if (!m_bContinueModal) return;
  m_bContinueModal = false;
  // Wakes a loop that waits in GetMessage.
  if (m_bInModalLoop && m_hWnd) PostMessage(WM_NULL);
}

INT_PTR CALLBACK CDialog::DialogProc(HWND hwnd, UINT message, WPARAM, LPARAM lParam) {
  // Messages that arrive before WM_INITDIALOG, such as WM_SETFONT, find no object bound yet and
  // get the default handling.
  if (message != WM_INITDIALOG) return FALSE;
  auto* const dialog = reinterpret_cast<CDialog*>(lParam);
  if (!dialog || !dialog->SubclassWindow(hwnd)) return TRUE;
  // An exception must not travel through the frames of Windows that lie between here and
  // RunModalFromTemplate.
  try {
    return dialog->OnInitDialog();
  } catch (...) {
    TraceSwallowedException(hwnd, WM_INITDIALOG);
    dialog->OnHandlerException();
    return FALSE;
  }
}

BOOL CDialog::OnInitDialog() {
  UpdateData(FALSE);
  return TRUE;
}

void CDialog::OnOK() {
  // When the exchange fails, the dialog stays open.
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

BOOL CDialog::PreTranslateMessage(MSG* msg) {
  if (!m_hWnd || !IsInputMessage(msg->message)) return FALSE;
  // IsDialogMessage handles keys such as Tab, Enter and Esc and dispatches the message itself, so
  // after TRUE the loop must not dispatch it again.
  return ::IsDialogMessageW(m_hWnd, msg);
}

void CDialog::OnHandlerException() { EndDialog(-1); }
