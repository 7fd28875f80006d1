#include "dialog_fixture.h"

#include "res/resource.h"
#include "test_app.h"

#include <gtest/gtest.h>

namespace {

// Each run starts from an empty profile.
void RemoveProfile() {
  for (const char* section : {"GPS", "Interface"})
    ::WritePrivateProfileStringA(section, nullptr, nullptr, App().m_pszProfileName);
}

}  // namespace

void WithDialog(const std::function<void(CTarnikDlg&)>& body, PortSourceFactory sources) {
  RemoveProfile();
  {
    // Its settings are written back when it goes, at the end of this block.
    CTarnikDlg dialog(nullptr, std::move(sources));
    const int result = RunModal(dialog, [&](CDialog&) {
      body(dialog);
      dialog.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
  }
  RemoveProfile();
#ifdef _WIN32
  // The Windows directory is shared by every test of a run: leave nothing there.
  char directory[MAX_PATH] = {};
  ::GetWindowsDirectoryA(directory, MAX_PATH);
  ::DeleteFileA((std::string(directory) + "\\" + App().m_pszProfileName.GetString()).c_str());
#endif
}

void Type(CTarnikDlg& dialog, int id, const char* text) {
  dialog.SendDlgItemMessage(id, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
}

void Click(CTarnikDlg& dialog, int id) { dialog.SendDlgItemMessage(id, BM_CLICK); }

std::string Text(const CTarnikDlg& dialog, int id) {
  CString text;
  dialog.GetDlgItem(id)->GetWindowText(text);
  return text.GetString();
}

void ChoosePort(CTarnikDlg& dialog, int index) {
  dialog.SendDlgItemMessage(IDC_COM_PORT, CB_SETCURSEL, static_cast<WPARAM>(index));
  dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_COM_PORT, CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(dialog.GetDlgItem(IDC_COM_PORT)->GetSafeHwnd()));
}

void Tick(CTarnikDlg& dialog) { dialog.SendMessage(WM_TIMER, 1, 0); }
