// The settings written while the dialog runs, so that a log-off, a shutdown
// or a kill loses nothing (the model says when); a failed write is said
// once in the UTC line, in the dialog's language.
#include "app/tarnik_dlg.h"

#include "res/resource.h"
#include "settings/lang_string.h"

#include <string>

namespace {

UINT ReasonText(DWORD error) {
  switch (error) {
    case ERROR_ACCESS_DENIED:
      return IDS_SAVE_NO_ACCESS;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return IDS_SAVE_DISK_FULL;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
      return IDS_SAVE_NO_FOLDER;
    default:
      return IDS_SAVE_ERROR;
  }
}

}  // namespace

void CTarnikDlg::SavePortAndLanguage() { ShowSaveError(m_Model.SavePortAndLanguage()); }

void CTarnikDlg::ShowSaveError(const std::optional<std::uint32_t>& error) {
  if (!error) return;
  const UINT id = ReasonText(*error);
  const auto reason = LoadLangString(id, m_wLanguage);
  if (!reason) return;
  std::basic_string<WCHAR> text(reason.get());
  if (id == IDS_SAVE_ERROR)
    for (const char digit : std::to_string(*error)) text.push_back(static_cast<WCHAR>(digit));
  m_UtcText.SetWindowText(text.c_str());
}

// Windows may end the process once this returns; the native build sends it
// on SIGTERM, SIGHUP and a lost display. Nothing is shown: the screen may
// be gone already.
LRESULT CTarnikDlg::OnEndSession(WPARAM ending, LPARAM) {
  if (ending != FALSE) m_Model.SaveAll();
  return 0;
}
