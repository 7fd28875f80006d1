// CProfileReal: a real setting of the application profile, stored as "%g"
// text with a full stop whatever the user's locale, that writes itself back
// when destroyed.
#pragma once

#include "platform/cstring.h"

class CProfileReal {
public:
  CProfileReal() = default;
  ~CProfileReal();
  CProfileReal(const CProfileReal&) = delete;
  CProfileReal& operator=(const CProfileReal&) = delete;

  void SetEntry(LPCSTR section, LPCSTR entry);
  void Read(double defaultValue);
  void Read(LPCSTR defaultText);
  void Write();

  CString m_strSection;
  CString m_strEntry;
  double m_dValue = 0.0;
};
