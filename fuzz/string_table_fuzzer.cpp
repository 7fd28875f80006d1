// The string-table reader over the input's block, which libFuzzer's buffer
// ends exactly where the block does; no resource lookup in the way.
//
// Input: two bytes of a string id (little-endian; its low four bits choose
// the string read first), then the block.
#include "settings/lang_string.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr UINT kStringsPerBlock = 16;

void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "broken invariant: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const UINT chosen = data[0] & (kStringsPerBlock - 1);
  const BYTE* const block = data + 2;
  const std::size_t blockSize = size - 2;
  // Every string of the block, the chosen one first.
  for (UINT k = 0; k <= kStringsPerBlock; ++k) {
    const UINT position = k == 0 ? chosen : k - 1;
    const std::unique_ptr<WCHAR[]> text = LangStringOfBlock(block, blockSize, position);
    if (!text) continue;
    const std::size_t length = std::char_traits<WCHAR>::length(text.get());
    Require(length * 2 + 2 <= blockSize, "a string longer than its block");
    const CString ansi = LangStringToAnsi(text);
    // At most three UTF-8 bytes for each UTF-16 unit.
    Require(static_cast<std::size_t>(ansi.GetLength()) <= 3 * length, "the ANSI text is too long");
  }
  return 0;
}
