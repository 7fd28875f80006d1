// The string-table reader over a block made from the input. The resource
// lookup is this file's, all of it, so that the library's stays out: it hands out the input as block (id / 16 + 1) of
// RT_STRING, in a buffer of exactly its size.
//
// Input: two bytes of the string id (little-endian), then the block.
#include "settings/lang_string.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

std::vector<BYTE> g_block;
WORD g_blockName = 0;
int g_handle;  // any address serves as the one handle

void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "broken invariant: %s\n", what);
  std::abort();
}

}  // namespace

HRSRC FindResourceExA(HMODULE, LPCSTR type, LPCSTR name, WORD) {
  if (type != RT_STRING || name != MAKEINTRESOURCEA(g_blockName)) return nullptr;
  return reinterpret_cast<HRSRC>(&g_handle);
}
HGLOBAL LoadResource(HMODULE, HRSRC resource) {
  return resource == reinterpret_cast<HRSRC>(&g_handle) ? g_block.data() : nullptr;
}
LPVOID LockResource(HGLOBAL data) { return data; }
HRSRC FindResourceA(HMODULE module, LPCSTR name, LPCSTR type) {
  return FindResourceExA(module, type, name, 0);
}
void RegisterModuleResources(const void*, std::size_t) {}
DWORD SizeofResource(HMODULE, HRSRC resource) {
  return resource == reinterpret_cast<HRSRC>(&g_handle) ? static_cast<DWORD>(g_block.size()) : 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const UINT id = data[0] | (data[1] << 8);
  g_block.assign(data + 2, data + size);
  g_block.shrink_to_fit();
  g_blockName = static_cast<WORD>((id >> 4) + 1);
  // Every string of the block, the chosen one first.
  for (UINT k = 0; k <= 16; ++k) {
    const UINT wanted = k == 0 ? id : (id & ~15u) | (k - 1);
    const std::unique_ptr<WCHAR[]> text = LoadLangString(wanted, 1033);
    if (!text) continue;
    const std::size_t length = std::char_traits<WCHAR>::length(text.get());
    Require(length * 2 + 2 <= g_block.size(), "a string longer than its block");
    const CString ansi = LangStringToAnsi(text);
    // At most three UTF-8 bytes for each UTF-16 unit.
    Require(static_cast<std::size_t>(ansi.GetLength()) <= 3 * length, "the ANSI text is too long");
  }
  return 0;
}
