// WideCharToMultiByte and MultiByteToWideChar. The ANSI code page of this
// platform is UTF-8, so CP_ACP and CP_UTF8 convert alike; they differ only in
// the flags and arguments Windows accepts for each.
#include <windows.h>

#include <algorithm>
#include <cstring>

#include "text/codepage_utf.h"

namespace {

bool IsUtf8CodePage(UINT codePage) {
  return codePage == CP_ACP || codePage == CP_OEMCP || codePage == CP_UTF8;
}

// Gives each failing check a single return statement that sets the error and yields 0, the failure
// result of both conversions.
int Fail(DWORD error) {
  SetLastError(error);
  return 0;
}

std::size_t WideLength(LPCWSTR text) {
  std::size_t n = 0;
  while (text[n] != 0) ++n;
  return n;
}

}  // namespace

UINT GetACP() { return CP_UTF8; }

int WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR wide, int wideLength, LPSTR multi,
                        int multiLength, LPCSTR defaultChar, LPBOOL usedDefault) {
  if (!IsUtf8CodePage(codePage)) return Fail(ERROR_INVALID_PARAMETER);
  // -1 is the only negative length accepted and means zero-terminated input; an explicit length of
  // 0 is an error, not an empty conversion.
  if (wide == nullptr || wideLength == 0 || wideLength < -1 || multiLength < 0 ||
      (multiLength > 0 && multi == nullptr)) {
    return Fail(ERROR_INVALID_PARAMETER);
  }
  if (codePage == CP_UTF8) {
    // UTF-8 can encode everything, so Windows refuses a default character.
    if ((flags & ~WC_ERR_INVALID_CHARS) != 0) return Fail(ERROR_INVALID_FLAGS);
    if (defaultChar != nullptr || usedDefault != nullptr) return Fail(ERROR_INVALID_PARAMETER);
  }
  // With -1 the terminator is converted and counted: "ab" has length 3 and needs 3 bytes. With an
  // explicit length, the output has a terminator only if the input range contains one.
  const std::size_t length = wideLength == -1 ? WideLength(wide) + 1 : static_cast<std::size_t>(wideLength);
  const auto encoded = tarnik::codepage::EncodeUtf8({wide, length});
  if (!encoded.valid && (flags & WC_ERR_INVALID_CHARS) != 0) return Fail(ERROR_NO_UNICODE_TRANSLATION);
  // Reached with a non-null pointer only for CP_ACP and CP_OEMCP. TRUE means a lone surrogate was
  // replaced by U+FFFD; defaultChar itself is not used for the output.
  if (usedDefault != nullptr) *usedDefault = encoded.valid ? FALSE : TRUE;
  // Must precede the cast to int, which could not hold a larger count.
  if (encoded.text.size() > static_cast<std::size_t>(INT32_MAX)) return Fail(ERROR_INSUFFICIENT_BUFFER);
  const int needed = static_cast<int>(encoded.text.size());
  // A size query: the conversion has already run, so invalid input is reported here just as in a
  // real call.
  if (multiLength == 0) return needed;
  // Checked before copying, so a buffer that is too small is left untouched.
  if (needed > multiLength) return Fail(ERROR_INSUFFICIENT_BUFFER);
  std::memcpy(multi, encoded.text.data(), encoded.text.size());
  return needed;
}

int MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR multi, int multiLength, LPWSTR wide,
                        int wideLength) {
  if (!IsUtf8CodePage(codePage)) return Fail(ERROR_INVALID_PARAMETER);
  if (multi == nullptr || multiLength == 0 || multiLength < -1 || wideLength < 0 ||
      (wideLength > 0 && wide == nullptr)) {
    return Fail(ERROR_INVALID_PARAMETER);
  }
  // For CP_ACP and CP_OEMCP other flags are accepted and have no effect, but MB_ERR_INVALID_CHARS
  // still works there.
  if (codePage == CP_UTF8 && (flags & ~MB_ERR_INVALID_CHARS) != 0) return Fail(ERROR_INVALID_FLAGS);
  const std::size_t length =
      multiLength == -1 ? std::strlen(multi) + 1 : static_cast<std::size_t>(multiLength);
  const auto decoded = tarnik::codepage::DecodeUtf8({multi, length});
  if (!decoded.valid && (flags & MB_ERR_INVALID_CHARS) != 0) return Fail(ERROR_NO_UNICODE_TRANSLATION);
  if (decoded.text.size() > static_cast<std::size_t>(INT32_MAX)) return Fail(ERROR_INSUFFICIENT_BUFFER);
  // Counts UTF-16 units, not characters: the four bytes of U+1F600 need 2.
  const int needed = static_cast<int>(decoded.text.size());
  if (wideLength == 0) return needed;
  if (needed > wideLength) return Fail(ERROR_INSUFFICIENT_BUFFER);
  std::copy(decoded.text.begin(), decoded.text.end(), wide);
  return needed;
}
