// CTarnikApp: starts the program and runs the main dialog modally.
#pragma once

#include "platform/winapp.h"

class CTarnikApp : public CWinApp {
public:
  BOOL InitInstance() override;

protected:
  const MessageMap* GetMessageMap() const override;
};
