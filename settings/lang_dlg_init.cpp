// The records of dialog-initialisation data, run against the dialog's controls.
#include "settings/lang_dialog.h"

#include "platform/winapp.h"
#include "settings/dlg_init_records.h"

BOOL CLangDialog::ExecuteLangDlgInit(LPCSTR name) {
  if (!name) return ExecuteLangDlgInit(nullptr, 0);
  const HINSTANCE module = AfxGetResourceHandle();
  const HRSRC resource = ::FindResourceExA(module, RT_DLGINIT, name, m_wLanguage);
  // No data in this language is no failure: the null data run no records, but the children still
  // get WM_INITIALUPDATE. A resource that is found but cannot be loaded does fail.
  if (!resource) return ExecuteLangDlgInit(nullptr, 0);
  const HGLOBAL loaded = ::LoadResource(module, resource);
  if (!loaded) return FALSE;
  const void* const data = ::LockResource(loaded);
  if (!data) return FALSE;
  return ExecuteLangDlgInit(data, ::SizeofResource(module, resource));
}

BOOL CLangDialog::ExecuteLangDlgInit(const void* data, std::size_t size) {
  const bool read = ReadDlgInitRecords(data, size, [this](const SDlgInitRecord& record) {
    // A copy of its own, because pszText below takes a pointer to writable text.
    std::string item = record.text;
    LRESULT answer;
    if (record.message == CBEM_INSERTITEMA) {
      COMBOBOXEXITEMA comboItem{};
      comboItem.mask = CBEIF_TEXT;
      // For this message, -1 appends the item at the end.
      comboItem.iItem = -1;
      comboItem.pszText = item.data();
      answer =
          ::SendDlgItemMessageA(m_hWnd, record.id, record.message, 0, reinterpret_cast<LPARAM>(&comboItem));
    } else {
      answer =
          ::SendDlgItemMessageA(m_hWnd, record.id, record.message, 0, reinterpret_cast<LPARAM>(item.c_str()));
    }
    // A refusal stops the reading; items added before it stay in their controls.
    return answer != -1;
  });
  if (!read) return FALSE;
  // Reaches direct children only, and only after every record has run.
  SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, FALSE, FALSE);
  return TRUE;
}
