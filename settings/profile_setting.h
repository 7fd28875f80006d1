// CProfileSetting: one setting of the application profile (an integer, or a
// real stored as "%g" text with a full stop whatever the user's locale). It
// writes itself back when saved or destroyed, and only when its value
// differs from what it last read or wrote, so that two copies of the
// program keep each other's changes.
#pragma once

#include "platform/cstring.h"

#include <optional>

// How a value of type T is read from and written to the profile; defined for
// int and double.
template <typename T>
struct ProfileFormat {
  static T Read(LPCSTR section, LPCSTR entry, T defaultValue);
  // ERROR_SUCCESS, or the Win32 error of the failed write.
  static DWORD Write(LPCSTR section, LPCSTR entry, T value);
};

template <typename T>
class CProfileSetting {
public:
  CProfileSetting() = default;
  ~CProfileSetting() { Save(); }
  CProfileSetting(const CProfileSetting&) = delete;
  CProfileSetting& operator=(const CProfileSetting&) = delete;

  void SetEntry(LPCSTR section, LPCSTR entry) {
    m_strSection = section;
    m_strEntry = entry;
    m_stored.reset();
  }
  void Read(T defaultValue) {
    m_value = ProfileFormat<T>::Read(m_strSection, m_strEntry, defaultValue);
    m_stored = m_value;
  }
  // True when Save would write: named, and the value is not the one last
  // read or written.
  bool IsChanged() const { return !m_strSection.IsEmpty() && !m_strEntry.IsEmpty() && m_stored != m_value; }
  // Writes the value whether changed or not; it does not test the names.
  DWORD Write() {
    const DWORD error = ProfileFormat<T>::Write(m_strSection, m_strEntry, m_value);
    if (error == ERROR_SUCCESS) m_stored = m_value;
    return error;
  }
  // Writes a changed value; ERROR_SUCCESS, or the Win32 error of the failed
  // write (the value then stays changed, to be tried again).
  DWORD Save() { return IsChanged() ? Write() : ERROR_SUCCESS; }

  T m_value{};
  CString m_strSection;
  CString m_strEntry;

private:
  // Unknown until the first read or write: such a value is always written.
  std::optional<T> m_stored;
};

using CProfileInt = CProfileSetting<int>;
using CProfileReal = CProfileSetting<double>;
