// CProfileInt: an integer setting of the application profile that writes
// itself back when destroyed.
#pragma once

#include "platform/cstring.h"

class CProfileInt {
public:
  CProfileInt() = default;
  ~CProfileInt();
  CProfileInt(const CProfileInt&) = delete;
  CProfileInt& operator=(const CProfileInt&) = delete;

  void SetEntry(LPCSTR section, LPCSTR entry);
  void Read(int defaultValue);

  int m_nValue = 0;
  CString m_strSection;
  CString m_strEntry;
};
