#include "app/about_box.h"

#include "res/resource.h"

CAboutBox::CAboutBox(WORD language) : CLangDialog(IDD_ABOUTBOX, nullptr) { m_wLanguage = language; }

const MessageMap* CAboutBox::GetMessageMap() const {
  static const MessageMap map{CLangDialog::GetMessageMap(), {}};
  return &map;
}

void CAboutBox::DoDataExchange(CDataExchange* dx) { CLangDialog::DoDataExchange(dx); }
