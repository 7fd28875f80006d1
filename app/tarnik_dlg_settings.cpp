// The settings written while the dialog runs, so that a log-off, a shutdown
// or a kill loses nothing: the port and the language as they change, My QTH
// at most every few seconds, everything pending when the session ends. A
// failed write is said once in the UTC line, in the dialog's language.
#include "app/tarnik_dlg.h"

#include "res/resource.h"
#include "settings/lang_string.h"

#include <initializer_list>
#include <string>

namespace {

// The first failure of several writes made together.
DWORD FirstError(std::initializer_list<DWORD> errors) {
  for (const DWORD error : errors)
    if (error != ERROR_SUCCESS) return error;
  return ERROR_SUCCESS;
}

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

void CTarnikDlg::SavePortAndLanguage() {
  ShowSaveResult(FirstError({m_Russian.Save(), m_ComSetting.Save()}));
}

void CTarnikDlg::SaveMyQthWhenDue() {
  if (m_nQthSaveTicks < kQthSavePeriod) ++m_nQthSaveTicks;
  if (m_nQthSaveTicks < kQthSavePeriod || (!m_MyLat.IsChanged() && !m_MyLong.IsChanged())) return;
  m_nQthSaveTicks = 0;
  ShowSaveResult(FirstError({m_MyLat.Save(), m_MyLong.Save()}));
}

// In the order of the write-back at the end.
DWORD CTarnikDlg::SaveAll() {
  return FirstError({m_Russian.Save(), m_ComSetting.Save(), m_MyLat.Save(), m_MyLong.Save()});
}

void CTarnikDlg::ShowSaveResult(DWORD error) {
  const DWORD shown = m_dwSaveError;
  m_dwSaveError = error;
  if (error == ERROR_SUCCESS || error == shown) return;
  const UINT id = ReasonText(error);
  const auto reason = LoadLangString(id, m_wLanguage);
  if (!reason) return;
  std::basic_string<WCHAR> text(reason.get());
  if (id == IDS_SAVE_ERROR)
    for (const char digit : std::to_string(error)) text.push_back(static_cast<WCHAR>(digit));
  m_UtcText.SetWindowText(text.c_str());
}

// Windows may end the process once this returns; the native build sends it
// on SIGTERM, SIGHUP and a lost display. Nothing is shown: the screen may
// be gone already.
LRESULT CTarnikDlg::OnEndSession(WPARAM ending, LPARAM) {
  if (ending != FALSE) SaveAll();
  return 0;
}
