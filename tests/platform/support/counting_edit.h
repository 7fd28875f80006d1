// An edit that counts the initial-update messages it is sent.
#pragma once

#include "platform/controls.h"

// The count is taken through the message map, and the handler answers 0 without passing the
// message on; other messages still find the entries of CEdit.
class CountingEdit : public CEdit {
public:
  LRESULT OnInitialUpdate(WPARAM, LPARAM) {
    ++m_nInitialUpdates;
    return 0;
  }
  int m_nInitialUpdates = 0;

protected:
  const MessageMap* GetMessageMap() const override {
    static const MessageMap map{CEdit::GetMessageMap(),
                                {
                                    MapMessage(WM_INITIALUPDATE, &CountingEdit::OnInitialUpdate),
                                }};
    return &map;
  }
};
