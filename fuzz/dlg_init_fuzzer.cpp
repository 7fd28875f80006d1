// Dialog-initialisation data run against the controls of the shown main
// dialog, whose port list then gets its own items back.
#include "dialog_harness.h"

#include "res/resource.h"

namespace {

// "None" and COM1 to COM9.
constexpr int kPortItems = 10;

void RunInitData(CTarnikDlg& dialog, const std::uint8_t* data, std::size_t size) {
  dialog.ExecuteLangDlgInit(data, size);
  dialog.m_ComPort.ResetContent();
  Require(dialog.ExecuteLangDlgInit(MAKEINTRESOURCEA(IDD_TARNIK_DIALOG)) == TRUE,
          "the dialog's own data fail");
  Require(dialog.m_ComPort.GetCount() == kPortItems, "the port list lost its items");
}

}  // namespace

int main(int argc, char** argv) { return RunDialogFuzzer(argc, argv, RunInitData); }
