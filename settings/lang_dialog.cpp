/*
 * Fills a dialog's controls from initialisation data in the dialog's own language, then from its
 * bound values; a failure of either step closes the dialog.
 */
#include "settings/lang_dialog.h"

CLangDialog::CLangDialog(UINT templateId, CWnd* parent)
    : CDialog(templateId, parent), m_wLanguage(kSystemDefault) {}

const MessageMap* CLangDialog::GetMessageMap() const {
  static const MessageMap map{CDialog::GetMessageMap(), {}};
  return &map;
}

WORD CLangDialog::GetTemplateLanguage() const { return m_wLanguage; }

BOOL CLangDialog::OnInitDialog() {
  // Data already in memory take precedence over a lookup by template name.
  const BOOL initialised = m_lpDialogInit ? ExecuteLangDlgInit(m_lpDialogInit, m_nDialogInitSize)
                                          : ExecuteLangDlgInit(m_lpszTemplateName);
  if (!initialised || !UpdateData(FALSE)) {
    EndDialog(-1);
    return FALSE;
  }
  return TRUE;
}
