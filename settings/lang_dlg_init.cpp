// The records of dialog-initialisation data, run against the dialog's controls.
#include "settings/lang_dialog.h"

#include "platform/winapp.h"

#include <algorithm>
#include <string>

namespace {

constexpr std::size_t kRecordHeaderSize = 8;  // id, message, length
constexpr UINT kOldListAddString = 0x0401;    // of the 16-bit platform
constexpr UINT kOldComboAddString = 0x0403;
constexpr UINT kComboExInsertItem = 0x1234;

template <class T>
T ReadLittleEndian(const BYTE* at) {
  T value = 0;
  for (std::size_t i = 0; i < sizeof(T); ++i) value |= static_cast<T>(T{at[i]} << (8 * i));
  return value;
}

// What the record's message becomes; 0 for a message to skip.
UINT TranslatedMessage(UINT message) {
  switch (message) {
    case kOldListAddString:
    case LB_ADDSTRING:
      return LB_ADDSTRING;
    case kOldComboAddString:
    case CB_ADDSTRING:
      return CB_ADDSTRING;
    case kComboExInsertItem:
      return CBEM_INSERTITEMA;
    default:
      return 0;
  }
}

}  // namespace

BOOL CLangDialog::ExecuteLangDlgInit(LPCSTR name) {
  if (!name) return ExecuteLangDlgInit(nullptr, 0);
  const HINSTANCE module = AfxGetResourceHandle();
  const HRSRC resource = ::FindResourceExA(module, RT_DLGINIT, name, m_wLanguage);
  if (!resource) return ExecuteLangDlgInit(nullptr, 0);
  const HGLOBAL loaded = ::LoadResource(module, resource);
  if (!loaded) return FALSE;
  const void* const data = ::LockResource(loaded);
  if (!data) return FALSE;
  return ExecuteLangDlgInit(data, ::SizeofResource(module, resource));
}

BOOL CLangDialog::ExecuteLangDlgInit(const void* data, std::size_t size) {
  if (data) {
    const auto* const bytes = static_cast<const BYTE*>(data);
    std::size_t offset = 0;
    // The data end with a zero id; reaching their end exactly ends them too.
    while (size - offset >= sizeof(WORD)) {
      const WORD id = ReadLittleEndian<WORD>(bytes + offset);
      if (id == 0) break;
      if (size - offset < kRecordHeaderSize) return FALSE;
      const UINT message = ReadLittleEndian<WORD>(bytes + offset + 2);
      const DWORD length = ReadLittleEndian<DWORD>(bytes + offset + 4);
      offset += kRecordHeaderSize;
      if (size - offset < length) return FALSE;
      const char* const text = reinterpret_cast<const char*>(bytes + offset);
      offset += length;

      const UINT translated = TranslatedMessage(message);
      if (translated == 0) continue;
      // A copy ends the text even when the record's own zero is missing.
      std::string item(text, std::find(text, text + length, '\0'));
      LRESULT answer;
      if (translated == CBEM_INSERTITEMA) {
        COMBOBOXEXITEMA comboItem{};
        comboItem.mask = CBEIF_TEXT;
        comboItem.iItem = -1;
        comboItem.pszText = item.data();
        answer = ::SendDlgItemMessageA(m_hWnd, id, translated, 0, reinterpret_cast<LPARAM>(&comboItem));
      } else {
        answer = ::SendDlgItemMessageA(m_hWnd, id, translated, 0, reinterpret_cast<LPARAM>(item.c_str()));
      }
      if (answer == -1) return FALSE;
    }
    if (size - offset == 1) return FALSE;  // half an id
  }
  SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, FALSE, FALSE);
  return TRUE;
}
