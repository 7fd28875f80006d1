#include "app/about_box.h"

#include "res/resource.h"
#include "settings/profile_int.h"

CAboutBox::CAboutBox() : CLangDialog(IDD_ABOUTBOX, nullptr) {
  // A local setting: it writes the value it read straight back.
  CProfileInt language;
  language.SetEntry("Interface", "Language");
  language.Read(0);
  m_wLanguage = LanguageOfFlag(language.m_nValue);
}

const MessageMap* CAboutBox::GetMessageMap() const {
  static const MessageMap map{CLangDialog::GetMessageMap(), {}};
  return &map;
}

void CAboutBox::DoDataExchange(CDataExchange* dx) { CLangDialog::DoDataExchange(dx); }
