/*
 * Implements a text with int lengths and indexes on top of one std::string. Positions and counts
 * out of range are clamped or answered with -1, a zero character or no change, and null counts as
 * empty where a text is built, appended or compared. GetBuffer and ReleaseBuffer belong together:
 * between them the length is that of the buffer, not of the text written into it.
 */
#include "platform/cstring.h"

#include <algorithm>
#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

// isspace is undefined for negative values other than EOF, which a plain char above 127 can be,
// hence the cast.
bool IsBlank(char ch) { return std::isspace(static_cast<unsigned char>(ch)) != 0; }

// Clamps a (first, count) pair to the string, as the class library does.
std::string Slice(const std::string& text, int first, int count) {
  const int length = static_cast<int>(text.size());
  first = std::clamp(first, 0, length);
  // Limited to what is left after first, so the sum cannot pass the end: on "abcde", (3, 9)
  // becomes (3, 2) and gives "de".
  count = std::clamp(count, 0, length - first);
  return text.substr(static_cast<std::size_t>(first), static_cast<std::size_t>(count));
}

}  // namespace

CString::CString(const char* text) : m_text(text ? text : "") {}

// The caller vouches for length readable characters; zeros among them are kept.
CString::CString(const char* text, int length)
    : m_text(text && length > 0 ? std::string(text, static_cast<std::size_t>(length)) : std::string()) {}

CString::CString(char ch, int repeat) : m_text(static_cast<std::size_t>(std::max(repeat, 0)), ch) {}

CString::CString(std::string text) : m_text(std::move(text)) {}

CString& CString::operator=(const char* text) {
  m_text = text ? text : "";
  return *this;
}

CString& CString::operator+=(const CString& text) {
  m_text += text.m_text;
  return *this;
}

CString& CString::operator+=(const char* text) {
  // std::string does not accept null, so null appends nothing.
  if (text) m_text += text;
  return *this;
}

CString& CString::operator+=(char ch) {
  m_text += ch;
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

CString& CString::MakeUpper() {
  for (char& ch : m_text) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return *this;
}

CString& CString::MakeLower() {
  for (char& ch : m_text) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return *this;
}

CString& CString::Trim() { return TrimRight().TrimLeft(); }

CString& CString::TrimLeft() {
  m_text.erase(m_text.begin(), std::find_if_not(m_text.begin(), m_text.end(), IsBlank));
  return *this;
}

CString& CString::TrimRight() {
  // base() is the position just behind the last character that stays; in an all-blank text that is
  // the beginning, and everything goes.
  m_text.erase(std::find_if_not(m_text.rbegin(), m_text.rend(), IsBlank).base(), m_text.end());
  return *this;
}

CString CString::Left(int count) const { return CString(Slice(m_text, 0, count)); }

CString CString::Mid(int first) const { return CString(Slice(m_text, first, GetLength())); }

CString CString::Mid(int first, int count) const { return CString(Slice(m_text, first, count)); }

CString CString::Right(int count) const {
  count = std::clamp(count, 0, GetLength());
  return CString(Slice(m_text, GetLength() - count, count));
}

int CString::Find(char ch, int start) const {
  // A start equal to the length is allowed; the search then finds nothing.
  if (start < 0 || start > GetLength()) return -1;
  const std::size_t at = m_text.find(ch, static_cast<std::size_t>(start));
  return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::Find(const char* text, int start) const {
  // Here a start equal to the length can match, but only an empty search text.
  if (!text || start < 0 || start > GetLength()) return -1;
  const std::size_t at = m_text.find(text, static_cast<std::size_t>(start));
  return at == std::string::npos ? -1 : static_cast<int>(at);
}

char CString::GetAt(int index) const {
  return index >= 0 && index < GetLength() ? m_text[static_cast<std::size_t>(index)] : '\0';
}

void CString::SetAt(int index, char ch) {
  if (index >= 0 && index < GetLength()) m_text[static_cast<std::size_t>(index)] = ch;
}

// Compares byte values, not the locale's order; only the sign of the result has a meaning.
int CString::Compare(const char* text) const { return m_text.compare(text ? text : ""); }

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

CString operator+(const CString& left, const CString& right) { return CString(left.str() + right.str()); }
CString operator+(const CString& left, const char* right) {
  CString result(left);
  result += right;
  return result;
}
CString operator+(const char* left, const CString& right) {
  CString result(left);
  result += right;
  return result;
}
CString operator+(const CString& left, char right) {
  CString result(left);
  result += right;
  return result;
}
bool operator==(const CString& left, const CString& right) { return left.str() == right.str(); }
bool operator==(const CString& left, const char* right) { return left.Compare(right) == 0; }
// Swapping the sides does no harm, since only equality is asked for.
bool operator==(const char* left, const CString& right) { return right.Compare(left) == 0; }
bool operator!=(const CString& left, const CString& right) { return !(left == right); }
bool operator!=(const CString& left, const char* right) { return !(left == right); }
bool operator!=(const char* left, const CString& right) { return !(left == right); }
bool operator<(const CString& left, const CString& right) { return left.str() < right.str(); }
