#include "app/tarnik_app.h"

#include "app/tarnik_dlg.h"
#include "res/resource.h"
#include "settings/profile_location.h"

// The one application object.
CTarnikApp theApp;

const MessageMap* CTarnikApp::GetMessageMap() const {
  static const MessageMap map{CWinApp::GetMessageMap(), {MapCommand(ID_HELP, &CWinApp::OnHelp)}};
  return &map;
}

BOOL CTarnikApp::InitInstance() {
  Enable3dControlsStatic();
  m_pszProfileName = TarnikProfilePath();
  CTarnikDlg dialog(nullptr);
  m_pMainWnd = &dialog;
  dialog.DoModal();
  m_pMainWnd = nullptr;
  // No message loop of its own: the program ends with the dialog.
  return FALSE;
}
