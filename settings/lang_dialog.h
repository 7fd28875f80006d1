// CLangDialog: a dialog whose template and initialisation data are looked
// up in its own language, m_wLanguage.
#pragma once

#include "platform/dialog.h"

#include <cstddef>

// Resource type of dialog-initialisation data.
inline LPCSTR const RT_DLGINIT = MAKEINTRESOURCEA(240);

class CLangDialog : public CDialog {
public:
  // The languages a dialog asks for: Russian when the stored language flag
  // is set, else the user's default (which the resource loader resolves).
  static constexpr WORD kRussian = MAKELANGID(LANG_RUSSIAN, SUBLANG_DEFAULT);
  static constexpr WORD kUserDefault = MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT);
  static constexpr WORD kSystemDefault = MAKELANGID(LANG_NEUTRAL, SUBLANG_SYS_DEFAULT);
  static constexpr WORD LanguageOfFlag(int languageFlag) {
    return languageFlag != 0 ? kRussian : kUserDefault;
  }

  CLangDialog(UINT templateId, CWnd* parent = nullptr);

  BOOL OnInitDialog() override;

  // The initialisation data of that name in m_wLanguage; none is success.
  BOOL ExecuteLangDlgInit(LPCSTR name);
  // Records of initialisation data, size bytes at most; null data run none.
  // FALSE when a control rejects an item or a record is cut short.
  BOOL ExecuteLangDlgInit(const void* data, std::size_t size);

  WORD m_wLanguage;

protected:
  const MessageMap* GetMessageMap() const override;
  // DoModal looks the template up in m_wLanguage.
  WORD GetTemplateLanguage() const override;
};
