#include "platform/cstring.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

CString::CString(const char* text) : m_text(text ? text : "") {}

CString::CString(std::string text) : m_text(std::move(text)) {}

CString& CString::operator=(const char* text) {
  m_text = text ? text : "";
  return *this;
}

CString& CString::operator+=(const char* text) {
  // std::string does not accept null, so null appends nothing.
  if (text) m_text += text;
  return *this;
}

void CString::Format(const char* format, ...) {
  va_list args;
  va_start(args, format);
  // The measuring pass uses up its argument list, so it gets a copy and the writing pass the
  // original.
  va_list measure;
  va_copy(measure, args);
  const int length = std::vsnprintf(nullptr, 0, format, measure);
  va_end(measure);
  if (length < 0) {
    m_text.clear();
  } else {
    // Written to a separate string, so that an argument may point into this object's own text. The
    // extra character is for the terminating zero, which the resize below drops again.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), format, args);
    text.resize(static_cast<std::size_t>(length));
    m_text = std::move(text);
  }
  va_end(args);
}

char* CString::GetBuffer(int minLength) {
  // Never shrinks, so the present text stays in front and the added characters are zeros.
  if (minLength > GetLength()) m_text.resize(static_cast<std::size_t>(minLength));
  return m_text.data();
}

void CString::ReleaseBuffer(int newLength) {
  if (newLength < 0) {
    // Without a zero in the buffer, the string's own terminator ends the count and the full length
    // stays.
    m_text.resize(std::strlen(m_text.c_str()));
  } else if (newLength <= GetLength()) {
    m_text.resize(static_cast<std::size_t>(newLength));
  }
}

CString operator+(const CString& left, const char* right) {
  CString result(left);
  result += right;
  return result;
}
bool operator==(const CString& left, const CString& right) { return left.str() == right.str(); }
bool operator==(const CString& left, const char* right) { return left.str() == (right ? right : ""); }
bool operator==(const char* left, const CString& right) { return right == left; }
bool operator!=(const CString& left, const CString& right) { return !(left == right); }
bool operator!=(const CString& left, const char* right) { return !(left == right); }
bool operator!=(const char* left, const CString& right) { return !(left == right); }
bool operator<(const CString& left, const CString& right) { return left.str() < right.str(); }
