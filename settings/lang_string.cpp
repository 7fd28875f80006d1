/*
 * Finds a string by its id in the resource blocks of sixteen that hold the string table, and
 * copies it out with a terminator. LoadLangString locates the block, and LangStringOfBlock walks
 * its entries within the given size.
 */
#include "settings/lang_string.h"

#include "platform/winapp.h"

#include <cstring>

namespace {

constexpr UINT kStringsPerBlock = 16;

// Copied bytewise, so the address need not be aligned.
WORD ReadWord(const BYTE* at) {
  WORD value;
  std::memcpy(&value, at, sizeof value);
  return value;
}

}  // namespace

std::unique_ptr<WCHAR[]> LoadLangString(UINT id, WORD language) {
  // Id 1202, for example, lies in block 76 (1202 / 16 = 75, plus 1) at position 2.
  const auto block = static_cast<WORD>((id >> 4) + 1);
  // Block 0 cannot exist: a zero integer name is no name at all.
  if (block == 0) return nullptr;
  const UINT position = id & (kStringsPerBlock - 1);
  const HINSTANCE module = AfxGetResourceHandle();
  const HRSRC resource = ::FindResourceExA(module, RT_STRING, MAKEINTRESOURCEA(block), language);
  if (!resource) return nullptr;
  const HGLOBAL loaded = ::LoadResource(module, resource);
  if (!loaded) return nullptr;
  const auto* const data = static_cast<const BYTE*>(::LockResource(loaded));
  const std::size_t size = ::SizeofResource(module, resource);
  if (!data) return nullptr;
  return LangStringOfBlock(data, size, position);
}

std::unique_ptr<WCHAR[]> LangStringOfBlock(const BYTE* block, std::size_t size, UINT position) {
  std::size_t offset = 0;
  for (UINT entry = 0; entry < kStringsPerBlock; ++entry) {
    // The offset never passes size, so this subtraction cannot wrap.
    if (size - offset < sizeof(WORD)) return nullptr;
    const WORD count = ReadWord(block + offset);
    offset += sizeof(WORD);
    const std::size_t bytes = std::size_t{count} * sizeof(WCHAR);
    if (size - offset < bytes) return nullptr;
    if (count > 0 && entry == position) {
      auto text = std::make_unique<WCHAR[]>(std::size_t{count} + 1);
      std::memcpy(text.get(), block + offset, bytes);
      text[count] = 0;
      return text;
    }
    // Entries have no index, only a length before each text, so earlier ones must be stepped over.
    offset += bytes;
  }
  return nullptr;
}

CString LangStringToAnsi(const WCHAR* text) {
  if (!text) return CString();
  const int size = ::WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
  // The size counts the terminator: 1 is an empty text, 0 a failure.
  if (size <= 1) return CString();
  CString result;
  char* buffer = result.GetBuffer(size);
  const int written = ::WideCharToMultiByte(CP_ACP, 0, text, -1, buffer, size, nullptr, nullptr);
  result.ReleaseBuffer(written > 0 ? written - 1 : 0);
  return result;
}
