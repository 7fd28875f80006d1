// CAboutBox: the About box, in the language the main dialog started in: a
// language switched since shows from the next start, as in the main dialog.
#pragma once

#include "settings/lang_dialog.h"

class CAboutBox : public CLangDialog {
public:
  explicit CAboutBox(WORD language);

protected:
  const MessageMap* GetMessageMap() const override;
  void DoDataExchange(CDataExchange* dx) override;
};
