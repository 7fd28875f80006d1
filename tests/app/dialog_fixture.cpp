#include "dialog_fixture.h"

#include "test_app.h"

#include <gtest/gtest.h>

namespace {

// Each run starts from an empty profile.
void RemoveProfile() {
  for (const char* section : {"GPS", "Interface"})
    ::WritePrivateProfileStringA(section, nullptr, nullptr, App().m_pszProfileName);
}

}  // namespace

void WithDialog(const std::function<void(CTarnikDlg&)>& body) {
  RemoveProfile();
  {
    // Its settings write themselves back when it goes, at the end of this block.
    CTarnikDlg dialog(nullptr);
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

void Feed(CTarnikDlg& dialog, const std::string& line) { dialog.InterpretLine(std::string_view(line)); }

void SpendFirstLine(CTarnikDlg& dialog) { Feed(dialog, "$GPTXT,first line of the run"); }

std::string Text(const CWnd& control) {
  CString text;
  control.GetWindowText(text);
  return text.GetString();
}
