// CAboutBox: the About box, in the language the main dialog started in (a
// language switched since shows from the next start); its version line ends
// with the VERSIONINFO version.
#pragma once

#include "settings/lang_dialog.h"

class CAboutBox : public CLangDialog {
public:
  explicit CAboutBox(WORD language);

  BOOL OnInitDialog() override;

protected:
  const MessageMap* GetMessageMap() const override;
  void DoDataExchange(CDataExchange* dx) override;
};
