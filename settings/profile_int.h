// CProfileInt: an integer setting of the application profile. It writes
// itself back when saved or destroyed, and only when its value differs from
// what it last read or wrote, so that two copies of the program keep each
// other's changes.
#pragma once

#include "platform/cstring.h"

#include <optional>

class CProfileInt {
public:
  CProfileInt() = default;
  ~CProfileInt();
  CProfileInt(const CProfileInt&) = delete;
  CProfileInt& operator=(const CProfileInt&) = delete;

  void SetEntry(LPCSTR section, LPCSTR entry);
  void Read(int defaultValue);
  // True when Save would write: named, and the value is not the one last
  // read or written.
  bool IsChanged() const;
  // Writes a changed value; ERROR_SUCCESS, or the Win32 error of the failed
  // write (the value then stays changed, to be tried again).
  DWORD Save();

  int m_nValue = 0;
  CString m_strSection;
  CString m_strEntry;

private:
  // Unknown until the first read or write: such a value is always written.
  std::optional<int> m_nStored;
};
