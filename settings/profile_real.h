// CProfileReal: a real setting of the application profile, stored as "%g"
// text with a full stop whatever the user's locale. Like CProfileInt it
// writes itself back when saved or destroyed, and only a changed value.
#pragma once

#include "platform/cstring.h"

#include <optional>

class CProfileReal {
public:
  CProfileReal() = default;
  ~CProfileReal();
  CProfileReal(const CProfileReal&) = delete;
  CProfileReal& operator=(const CProfileReal&) = delete;

  void SetEntry(LPCSTR section, LPCSTR entry);
  void Read(double defaultValue);
  void Read(LPCSTR defaultText);
  // Writes the value whether changed or not; ERROR_SUCCESS or the Win32
  // error. It does not test the names itself.
  DWORD Write();
  bool IsChanged() const;
  // Write, for a named and changed value only.
  DWORD Save();

  CString m_strSection;
  CString m_strEntry;
  double m_dValue = 0.0;

private:
  std::optional<double> m_dStored;
};
