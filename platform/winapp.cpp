/*
 * Holds the application object and drives the program's life through it. The constructor records
 * the object in g_app, where AfxWinMain finds it, fills in its handles and names, and calls
 * InitInstance. Success leads to Run and its message loop, failure to destroying the main window;
 * both paths end in ExitInstance.
 */
#include "platform/winapp.h"

#include "platform/dialog.h"
#include "platform/session_end.h"
#include "platform/wnd.h"

namespace {

// Not owned; the object constructed last wins.
CWinApp* g_app = nullptr;

// "C:\dir\Tarnik.exe" and "/usr/bin/tarnik" give "Tarnik" and "tarnik".
CString ModuleBaseName(HINSTANCE instance) {
  char path[MAX_PATH * 4] = {};
  const DWORD length = ::GetModuleFileNameA(instance, path, static_cast<DWORD>(sizeof path));
  // A length that fills the buffer means a cut-off path, which is treated as empty.
  const std::string full(path, length < sizeof path ? length : 0);
  const std::size_t slash = full.find_last_of("\\/");
  std::string name = slash == std::string::npos ? full : full.substr(slash + 1);
  const std::size_t dot = name.rfind('.');
  // Only the last extension goes, so "a.b.exe" gives "a.b"; a name whose only dot comes first
  // stays whole.
  if (dot != std::string::npos && dot > 0) name.erase(dot);
  return CString(name);
}

}  // namespace

CWinApp::CWinApp(LPCSTR appName) : m_pszAppName(appName) { g_app = this; }

CWinApp::~CWinApp() {
  if (g_app == this) g_app = nullptr;
}

CWinApp* AfxGetApp() { return g_app; }

CWnd* AfxGetMainWnd() { return g_app ? g_app->m_pMainWnd : nullptr; }

HINSTANCE AfxGetInstanceHandle() {
  if (g_app) {
    if (!g_app->m_hInstance) g_app->m_hInstance = ::GetModuleHandleA(nullptr);
    return g_app->m_hInstance;
  }
  return ::GetModuleHandleA(nullptr);
}

// The program's resources are in the executable itself.
HINSTANCE AfxGetResourceHandle() { return AfxGetInstanceHandle(); }

void CWinApp::SetCurrentHandles() {
  if (!m_hInstance) m_hInstance = ::GetModuleHandleA(nullptr);
  // The executable's name must come first, as the two names below are derived from it. Names
  // already set are kept.
  if (m_pszExeName.IsEmpty()) m_pszExeName = ModuleBaseName(m_hInstance);
  if (m_pszAppName.IsEmpty()) m_pszAppName = m_pszExeName;
  if (m_pszProfileName.IsEmpty()) m_pszProfileName = m_pszExeName + ".INI";
}

BOOL CWinApp::InitInstance() { return TRUE; }

int CWinApp::ExitInstance() { return 0; }

int CWinApp::Run() {
  MSG msg{};
  // Ends on 0 for WM_QUIT and also on -1 for an error.
  while (::GetMessageW(&msg, nullptr, 0, 0) > 0) {
    if (!PreTranslateMessage(&msg)) {
      ::TranslateMessage(&msg);
      ::DispatchMessageW(&msg);
    }
  }
  const int exitCode = ExitInstance();
  // A nonzero ExitInstance wins: quit code 3 with ExitInstance 0 gives 3, with ExitInstance 5
  // gives 5.
  return msg.message == WM_QUIT && exitCode == 0 ? static_cast<int>(msg.wParam) : exitCode;
}

BOOL CWinApp::PreTranslateMessage(MSG* msg) {
  // From the message's window up to its top-level window.
  for (HWND hwnd = msg->hwnd; hwnd; hwnd = ::GetParent(hwnd)) {
    if (CWnd* wnd = CWnd::FromHandlePermanent(hwnd); wnd && wnd->PreTranslateMessage(msg)) return TRUE;
    // GetParent returns the owner for a popup, so without this stop a dialog's messages would also
    // be offered to its owner.
    if ((static_cast<DWORD>(::GetWindowLongA(hwnd, GWL_STYLE)) & WS_CHILD) == 0) break;
  }
  return FALSE;
}

BOOL CWinApp::OnModalIdle(CDialog*, LONG) { return FALSE; }

int CWinApp::GetProfileInt(LPCSTR section, LPCSTR entry, int defaultValue) {
  SetCurrentHandles();
  return static_cast<int>(::GetPrivateProfileIntA(section, entry, defaultValue, m_pszProfileName));
}

CString CWinApp::GetProfileString(LPCSTR section, LPCSTR entry, LPCSTR defaultValue) {
  // Makes sure the profile has a name even if this is called before AfxWinMain.
  SetCurrentHandles();
  constexpr DWORD kBufferSize = 4096;
  CString text;
  char* buffer = text.GetBuffer(static_cast<int>(kBufferSize));
  const DWORD length = ::GetPrivateProfileStringA(section, entry, defaultValue ? defaultValue : "", buffer,
                                                  kBufferSize, m_pszProfileName);
  text.ReleaseBuffer(static_cast<int>(length < kBufferSize ? length : kBufferSize - 1));
  return text;
}

BOOL CWinApp::WriteProfileInt(LPCSTR section, LPCSTR entry, int value) {
  CString text;
  text.Format("%d", value);
  return WriteProfileString(section, entry, text);
}

BOOL CWinApp::WriteProfileString(LPCSTR section, LPCSTR entry, LPCSTR value) {
  SetCurrentHandles();
  return ::WritePrivateProfileStringA(section, entry, value, m_pszProfileName);
}

int AfxWinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int show) {
  CWinApp* const app = AfxGetApp();
  if (!app) return -1;
  app->m_hInstance = instance ? instance : ::GetModuleHandleA(nullptr);
  app->m_lpCmdLine = commandLine;
  app->m_nCmdShow = show;
  app->SetCurrentHandles();
  // Comes before InitInstance, so it is already in place while that runs.
  WatchSessionEnd();
  if (!app->InitInstance()) {
    if (CWnd* mainWnd = app->m_pMainWnd; mainWnd && mainWnd->m_hWnd) mainWnd->DestroyWindow();
    return app->ExitInstance();
  }
  return app->Run();
}
