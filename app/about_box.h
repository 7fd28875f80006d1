// CAboutBox: the About box, in the language stored in the profile when it
// is built; its version line ends with the VERSIONINFO version.
#pragma once

#include "settings/lang_dialog.h"

class CAboutBox : public CLangDialog {
public:
  CAboutBox();

  BOOL OnInitDialog() override;

protected:
  const MessageMap* GetMessageMap() const override;
  void DoDataExchange(CDataExchange* dx) override;
};
