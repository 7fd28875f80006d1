// The wide functions with text parameters: UTF-16 at the call, the UTF-8 of
// the ANSI twins inside.
#include "text/codepage_utf.h"
#include "window/window_object.h"

#include <algorithm>
#include <string>

using namespace tarnik::posix_user;

namespace {

// Null becomes an empty string, so a caller that must tell the two apart has to test before
// calling.
std::string ToUtf8(LPCWSTR text) {
  if (!text) return std::string();
  return tarnik::codepage::EncodeUtf8(text).text;
}

// Copies as much as fits with its terminator; the count copied without it.
int CopyOut(const std::u16string& text, LPWSTR out, int size) {
  if (!out || size <= 0) return 0;
  // One unit is kept for the terminator: size 4 and "abcdef" store "abc" and return 3. The cut
  // counts units, so it can fall between the halves of a surrogate pair.
  const std::size_t length = std::min(text.size(), static_cast<std::size_t>(size) - 1);
  std::copy_n(text.begin(), length, out);
  out[length] = 0;
  return static_cast<int>(length);
}

std::u16string WindowTextUtf16(HWND hwnd) {
  const int length = GetWindowTextLengthA(hwnd);
  if (length <= 0) return std::u16string();
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  // Shrinks the buffer to the count actually returned, dropping the terminator's slot; max turns a
  // negative result into an empty string.
  text.resize(static_cast<std::size_t>(std::max(0, GetWindowTextA(hwnd, text.data(), length + 1))));
  return tarnik::codepage::ToUtf16(text);
}

}  // namespace

HWND CreateDialogIndirectParamW(HINSTANCE instance, LPCDLGTEMPLATEW dialogTemplate, HWND parent,
                                DLGPROC dlgProc, LPARAM initParam) {
  // The template goes through unconverted, as both variants take the same type.
  return CreateDialogIndirectParamA(instance, dialogTemplate, parent, dlgProc, initParam);
}

// The temporary string lives until the end of the full expression, so its c_str() stays valid
// during the call.
BOOL SetWindowTextW(HWND hwnd, LPCWSTR text) { return SetWindowTextA(hwnd, ToUtf8(text).c_str()); }

int GetWindowTextW(HWND hwnd, LPWSTR text, int size) {
  if (!text || size <= 0) return 0;
  // Terminates the buffer before the window lookup, so a failed lookup still leaves an empty
  // string.
  text[0] = 0;
  if (!LookupOwnWindow(hwnd)) return 0;
  return CopyOut(WindowTextUtf16(hwnd), text, size);
}

int GetWindowTextLengthW(HWND hwnd) {
  if (!LookupOwnWindow(hwnd)) return 0;
  // Needs the whole text converted, because the byte length differs: "é" is 2 bytes but 1 unit.
  return static_cast<int>(WindowTextUtf16(hwnd).size());
}

BOOL AppendMenuW(HMENU menu, UINT flags, UINT_PTR idNewItem, LPCWSTR text) {
  // A separator's text argument is ignored and need not be a valid pointer.
  if (flags & MF_SEPARATOR) return AppendMenuA(menu, flags, idNewItem, nullptr);
  return AppendMenuA(menu, flags, idNewItem, ToUtf8(text).c_str());
}

BOOL ModifyMenuW(HMENU menu, UINT position, UINT flags, UINT_PTR idNewItem, LPCWSTR text) {
  // Null is passed on as null, whereas AppendMenuW turns it into an empty string.
  return ModifyMenuA(menu, position, flags, idNewItem, text ? ToUtf8(text).c_str() : nullptr);
}

int GetMenuStringW(HMENU menu, UINT id, LPWSTR text, int size, UINT flags) {
  // Asks for the length in bytes first, to size the UTF-8 buffer for the second call.
  const int length = GetMenuStringA(menu, id, nullptr, 0, flags);
  std::string item(static_cast<std::size_t>(std::max(0, length)) + 1, '\0');
  item.resize(
      static_cast<std::size_t>(std::max(0, GetMenuStringA(menu, id, item.data(), length + 1, flags))));
  const std::u16string wide = tarnik::codepage::ToUtf16(item);
  // Without a buffer the result is the full length in UTF-16 units, not the byte count from above.
  if (!text || size <= 0) return static_cast<int>(wide.size());
  return CopyOut(wide, text, size);
}
