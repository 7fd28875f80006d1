/*
 * Converts text between code pages with UTF-16 as the middle step, and reads window and menu texts
 * as UTF-8. The system calls are made in pairs: the first measures, the second fills a buffer of
 * that size. Lengths are passed explicitly, so the converted strings get no terminating null of
 * their own.
 */
#include "tools/script/utf8_text.h"

#include "platform/win32.h"

#include <vector>

namespace {

// If either step cannot be measured, the input comes back unchanged, so a script still sees some
// text.
std::string Convert(const std::string& text, UINT from, UINT to) {
  if (text.empty()) return text;
  const int wideLength =
      ::MultiByteToWideChar(from, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  if (wideLength <= 0) return text;
  std::vector<WCHAR> wide(static_cast<std::size_t>(wideLength));
  ::MultiByteToWideChar(from, 0, text.data(), static_cast<int>(text.size()), wide.data(), wideLength);
  const int length = ::WideCharToMultiByte(to, 0, wide.data(), wideLength, nullptr, 0, nullptr, nullptr);
  if (length <= 0) return text;
  std::string out(static_cast<std::size_t>(length), '\0');
  ::WideCharToMultiByte(to, 0, wide.data(), wideLength, out.data(), length, nullptr, nullptr);
  return out;
}

}  // namespace

std::string AnsiToUtf8(const std::string& ansi) { return Convert(ansi, CP_ACP, CP_UTF8); }

// Unlike Convert, a failure here gives an empty string, since the wide input cannot be returned as
// it is.
std::string WideToUtf8(const std::basic_string<WCHAR>& wide) {
  if (wide.empty()) return std::string();
  const int size = static_cast<int>(wide.size());
  const int length = ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
  if (length <= 0) return std::string();
  std::string out(static_cast<std::size_t>(length), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, out.data(), length, nullptr, nullptr);
  return out;
}

std::basic_string<WCHAR> Utf8ToWide(const std::string& utf8) {
  if (utf8.empty()) return {};
  const int size = static_cast<int>(utf8.size());
  const int length = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
  if (length <= 0) return {};
  std::basic_string<WCHAR> out(static_cast<std::size_t>(length), 0);
  ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, out.data(), length);
  return out;
}

std::string WindowTextUtf8(HWND hwnd) {
  const int length = ::GetWindowTextLengthW(hwnd);
  // The call counts the terminating null in the buffer's size but not in its result: "Stop" needs
  // five units and reports four. Resizing to the copied count removes the null and any surplus.
  std::basic_string<WCHAR> text(static_cast<std::size_t>(length > 0 ? length : 0) + 1, 0);
  const int copied = ::GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()));
  text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
  return WideToUtf8(text);
}

std::string MenuTextUtf8(HMENU menu, UINT position) {
  // Without a buffer the call returns only the text's length; a failure counts as 0 and ends in an
  // empty string.
  const int length = ::GetMenuStringW(menu, position, nullptr, 0, MF_BYPOSITION);
  std::basic_string<WCHAR> text(static_cast<std::size_t>(length > 0 ? length : 0) + 1, 0);
  const int size = static_cast<int>(text.size());
  const int copied = ::GetMenuStringW(menu, position, text.data(), size, MF_BYPOSITION);
  text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
  return WideToUtf8(text);
}
