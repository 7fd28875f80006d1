/*
 * Runs libFuzzer's loop inside a live modal dialog. RunDialogFuzzer keeps the arguments and the
 * body in globals, since the framework's callbacks take neither, and sets the environment before
 * AfxWinMain starts the application. InitInstance then opens the dialog, its first idle enters the
 * driver, and the driver passes each input through OneInput to the body.
 */
#include "dialog_harness.h"

#include "fake_port.h"

#include "platform/winapp.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include <ftw.h>
#include <unistd.h>

extern "C" int LLVMFuzzerRunDriver(int* argc, char*** argv,
                                   int (*callback)(const std::uint8_t*, std::size_t));

namespace {

int* g_argc = nullptr;
char*** g_argv = nullptr;
DialogInputBody g_body = nullptr;
CTarnikDlg* g_dialog = nullptr;
std::string g_configHome;

int OneInput(const std::uint8_t* data, std::size_t size) {
  g_body(*g_dialog, data, size);
  return 0;
}

class CFuzzDialogApp : public CWinApp {
public:
  BOOL InitInstance() override {
    CTarnikDlg dialog(nullptr);
    tarnik::fake_port::Install(dialog.m_Com);
    m_pMainWnd = &dialog;
    g_dialog = &dialog;
    dialog.DoModal();
    g_dialog = nullptr;
    m_pMainWnd = nullptr;
    return FALSE;
  }

  // TRUE marks the message as handled, so the dialog's own timer messages are dropped before
  // dispatch; those of other windows pass.
  BOOL PreTranslateMessage(MSG* msg) override {
    if (msg->message == WM_TIMER && g_dialog != nullptr && msg->hwnd == g_dialog->GetSafeHwnd()) return TRUE;
    return CWinApp::PreTranslateMessage(msg);
  }

  // A further modal dialog would wait for a user, so it is cancelled at its first idle.
  BOOL OnModalIdle(CDialog* dialog, LONG) override {
    if (dialog != g_dialog) {
      dialog->EndDialog(IDCANCEL);
      return FALSE;
    }
    // libFuzzer ends the process itself once its runs are done.
    const int result = LLVMFuzzerRunDriver(g_argc, g_argv, OneInput);
    std::exit(result);
  }
};

CFuzzDialogApp theFuzzApp;

void RemoveConfigHome() {
  if (g_configHome.empty()) return;
  // FTW_DEPTH visits contents before their directory, which must be empty to be removed; FTW_PHYS
  // keeps links from being followed.
  nftw(
      g_configHome.c_str(), [](const char* path, const struct stat*, int, FTW*) { return std::remove(path); },
      8, FTW_DEPTH | FTW_PHYS);
}

}  // namespace

int RunDialogFuzzer(int argc, char** argv, DialogInputBody body) {
  g_argc = &argc;
  g_argv = &argv;
  g_body = body;
  // Never the user's own profile.
  std::string directory = "/tmp/tarnik-fuzz-XXXXXX";
  // mkdtemp fills in the X's in place, so directory holds the real name from here on.
  if (mkdtemp(directory.data()) == nullptr) {
    std::perror("mkdtemp");
    return 1;
  }
  g_configHome = directory;
  setenv("XDG_CONFIG_HOME", directory.c_str(), 1);
  // Nothing of this machine's receivers goes into the port list: an empty
  // device folder, and a gpsd looked for where none listens.
  setenv("TARNIK_DEVICE_ROOT", directory.c_str(), 1);
  setenv("TARNIK_GPSD_PROBE_PORT", "1", 1);
  std::atexit(RemoveConfigHome);
  return AfxWinMain(::GetModuleHandleA(nullptr), nullptr, const_cast<char*>(""), SW_SHOWNORMAL);
}

void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "broken invariant: %s\n", what);
  std::abort();
}

std::string WindowText(const CWnd& window) {
  CString text;
  window.GetWindowText(text);
  return std::string(text.GetString(), static_cast<std::size_t>(text.GetLength()));
}
