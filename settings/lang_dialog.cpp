#include "settings/lang_dialog.h"

#include "platform/winapp.h"

namespace {
constexpr WORD kSystemDefaultLanguage = 2048;
}

CLangDialog::CLangDialog(UINT templateId, CWnd* parent)
    : CDialog(templateId, parent), m_wLanguage(kSystemDefaultLanguage) {}

const MessageMap* CLangDialog::GetMessageMap() const {
  static const MessageMap map{CDialog::GetMessageMap(), {}};
  return &map;
}

int CLangDialog::DoModal() {
  LPCDLGTEMPLATEA dialogTemplate = m_lpDialogTemplate;
  HGLOBAL templateHandle = m_hDialogTemplate;
  const HINSTANCE module = AfxGetResourceHandle();
  if (m_lpszTemplateName) {
    if (const HRSRC resource = ::FindResourceExA(module, RT_DIALOG, m_lpszTemplateName, m_wLanguage)) {
      templateHandle = ::LoadResource(module, resource);
    }
  }
  if (templateHandle) dialogTemplate = static_cast<LPCDLGTEMPLATEA>(::LockResource(templateHandle));
  if (!dialogTemplate) return -1;
  return RunModalFromTemplate(dialogTemplate, module);
}

BOOL CLangDialog::OnInitDialog() {
  const BOOL initialised = m_lpDialogInit
                               ? ExecuteLangDlgInit(m_lpDialogInit, m_nDialogInitSize)
                               : ExecuteLangDlgInit(m_lpszTemplateName);
  if (!initialised || !UpdateData(FALSE)) {
    EndDialog(-1);
    return FALSE;
  }
  return TRUE;
}
