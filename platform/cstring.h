// CString: the single-byte text type of the class library.
#pragma once

#include "platform/win32.h"

#include <string>

class CString {
public:
  CString() = default;
  CString(const char* text);  // null gives an empty string
  explicit CString(std::string text);

  operator LPCSTR() const { return m_text.c_str(); }
  LPCSTR GetString() const { return m_text.c_str(); }
  const std::string& str() const { return m_text; }

  int GetLength() const { return static_cast<int>(m_text.size()); }
  BOOL IsEmpty() const { return m_text.empty(); }
  void Empty() { m_text.clear(); }

  CString& operator=(const char* text);
  CString& operator+=(const char* text);

  // printf-style, under the C locale in force.
  void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));

  // A writable buffer of at least minLength characters; ReleaseBuffer ends
  // the string at newLength, or at its first zero when newLength is -1.
  char* GetBuffer(int minLength);
  void ReleaseBuffer(int newLength = -1);

private:
  std::string m_text;
};

CString operator+(const CString& left, const char* right);
// Without these, comparisons would compile through the LPCSTR conversion
// and compare addresses.
bool operator==(const CString& left, const CString& right);
bool operator==(const CString& left, const char* right);
bool operator==(const char* left, const CString& right);
bool operator!=(const CString& left, const CString& right);
bool operator!=(const CString& left, const char* right);
bool operator!=(const char* left, const CString& right);
bool operator<(const CString& left, const CString& right);
