// CWinApp: the one application object, its profile and its start.
#pragma once

#include "platform/cstring.h"
#include "platform/message_map.h"
#include "platform/win32.h"

class CDialog;
class CWnd;

class CWinApp : public CCmdTarget {
public:
  // The one global instance registers itself; a null name means the
  // module's name.
  explicit CWinApp(LPCSTR appName = nullptr);
  ~CWinApp() override;

  virtual BOOL InitInstance();
  // The process's exit code.
  virtual int ExitInstance();
  // The message loop, until WM_QUIT; then ExitInstance.
  virtual int Run();
  // TRUE when the message was consumed and must not be dispatched. The base
  // offers it to the window objects from its window up through the parents.
  virtual BOOL PreTranslateMessage(MSG* msg);
  // Called by every modal loop whenever its queue is empty, once its dialog
  // is shown. TRUE asks to be called again before waiting for a message.
  virtual BOOL OnModalIdle(CDialog* dialog, LONG idleCount);

  BOOL Enable3dControlsStatic() { return TRUE; }

  // The profile is the INI file m_pszProfileName, never the registry.
  int GetProfileInt(LPCSTR section, LPCSTR entry, int defaultValue);
  // At most 4095 characters.
  CString GetProfileString(LPCSTR section, LPCSTR entry, LPCSTR defaultValue = nullptr);
  BOOL WriteProfileInt(LPCSTR section, LPCSTR entry, int value);
  BOOL WriteProfileString(LPCSTR section, LPCSTR entry, LPCSTR value);

  // The standard Help command (ID_HELP); the program ships no help file.
  void OnHelp() {}

  // Fills in the instance and the names still empty: the executable's name
  // without directory and extension, and that name plus ".INI".
  void SetCurrentHandles();

  CWnd* m_pMainWnd = nullptr;
  HINSTANCE m_hInstance = nullptr;
  CString m_pszAppName;
  CString m_pszExeName;
  CString m_pszProfileName;  // may be set before InitInstance
  LPSTR m_lpCmdLine = nullptr;
  int m_nCmdShow = SW_SHOWNORMAL;
};

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();
HINSTANCE AfxGetInstanceHandle();
HINSTANCE AfxGetResourceHandle();

// InitInstance, then the message loop; a FALSE InitInstance runs
// ExitInstance and ends without a loop.
int AfxWinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int show);
