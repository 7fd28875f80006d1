#include "profile/profile_query.h"

#include <cstring>
#include <string>
#include <vector>

namespace tarnik::profile {

namespace {

// Quotes around a value are not part of it, as with Windows.
std::string_view Unquoted(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

// At most size - 1 bytes and the terminator; a cut never splits a UTF-8 character.
DWORD CopyTruncated(std::string_view text, LPSTR buffer, DWORD size) {
  std::size_t n = text.size();
  if (n > size - 1) {
    n = size - 1;
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
  }
  if (n > 0) std::memcpy(buffer, text.data(), n);
  buffer[n] = '\0';
  return static_cast<DWORD>(n);
}

// Names each followed by a zero, and one more zero at the end. Too small a
// buffer gets as much as fits, still doubly terminated, and size - 2.
DWORD CopyNameList(const std::vector<std::string>& names, LPSTR buffer, DWORD size) {
  std::string list;
  for (const std::string& name : names) {
    list += name;
    list.push_back('\0');
  }
  if (size < 2) {
    buffer[0] = '\0';
    return 0;
  }
  if (list.size() + 1 <= size) {
    std::memcpy(buffer, list.data(), list.size());
    buffer[list.size()] = '\0';
    return static_cast<DWORD>(list.size());
  }
  std::memcpy(buffer, list.data(), size - 2);
  buffer[size - 2] = '\0';
  buffer[size - 1] = '\0';
  return size - 2;
}

// Leading blanks, a sign, then decimal, or hexadecimal after 0x (octal after
// 0o, binary after 0b), up to the first other character; wraps like the
// 32-bit Windows conversion.
UINT ParseProfileInt(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  unsigned base = 10;
  if (text.size() >= 2 && text[0] == '0') {
    const char prefix = static_cast<char>(text[1] | 0x20);
    if (prefix == 'x') base = 16;
    if (prefix == 'o') base = 8;
    if (prefix == 'b') base = 2;
    if (base != 10) text.remove_prefix(2);
  }
  UINT value = 0;
  for (const char c : text) {
    unsigned digit = 0;
    if (c >= '0' && c <= '9') {
      digit = static_cast<unsigned>(c - '0');
    } else if ((c | 0x20) >= 'a' && (c | 0x20) <= 'f') {
      digit = static_cast<unsigned>((c | 0x20) - 'a' + 10);
    } else {
      break;
    }
    if (digit >= base) break;
    value = value * base + digit;
  }
  return negative ? 0u - value : value;
}

}  // namespace

DWORD QueryProfileString(const ProfileDocument& document, LPCSTR section, LPCSTR key, LPCSTR defaultValue,
                         LPSTR returned, DWORD size) {
  if (section == nullptr) return CopyNameList(document.SectionNames(), returned, size);
  if (key == nullptr) return CopyNameList(document.KeyNames(section), returned, size);
  if (const auto value = document.Value(section, key)) return CopyTruncated(Unquoted(*value), returned, size);

  // Windows drops trailing blanks of the default.
  std::string_view fallback = defaultValue == nullptr ? std::string_view() : std::string_view(defaultValue);
  while (!fallback.empty() && (fallback.back() == ' ' || fallback.back() == '\t')) fallback.remove_suffix(1);
  return CopyTruncated(fallback, returned, size);
}

UINT QueryProfileInt(const ProfileDocument& document, std::string_view section, std::string_view key,
                     INT defaultValue) {
  const auto value = document.Value(section, key);
  if (!value) return static_cast<UINT>(defaultValue);
  const std::string_view text = Unquoted(*value);
  if (text.empty()) return static_cast<UINT>(defaultValue);
  return ParseProfileInt(text);
}

}  // namespace tarnik::profile
