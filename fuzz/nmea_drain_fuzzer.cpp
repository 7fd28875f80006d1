// The receiver's bytes through the dialog's own one-second drain and
// interpreter: the port's ring is fed in batches, each followed by a tick.
//
// Input: one mode byte, then the bytes the receiver sends.
//   bit 0     "Use GPS target" ticked
//   bit 1     the run's first line already spent
//   bits 2-4  bytes per tick: 1, 3, 17, 82, 480 (4800 baud), 1023, all, or a
//             flood of the bytes repeated past the ring's size in one tick
#include "dialog_harness.h"
#include "dialog_state.h"
#include "fake_port.h"

#include "res/resource.h"

#include <string>
#include <string_view>

namespace {

constexpr std::size_t kRingSize = 16384;
constexpr std::size_t kMaxLine = 200;
constexpr std::size_t kMaxNumberText = 11;
constexpr std::size_t kAll = 0;
constexpr std::size_t kFlood = 1;
constexpr std::size_t kBytesPerTick[] = {1, 3, 17, 82, 480, 1023, kAll, kFlood};

void Tick(CTarnikDlg& dialog) { dialog.SendMessage(WM_TIMER, 1, 0); }

void OpenPortOnce(CTarnikDlg& dialog) {
  static bool open = false;
  if (open) return;
  open = true;
  dialog.m_ComPort.SetCurSel(1);
  dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_COM_PORT, CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(dialog.m_ComPort.GetSafeHwnd()));
  Require(dialog.m_Com.IsOpen(), "the port did not open");
}

void SetUseGpsTarget(CTarnikDlg& dialog, bool on) {
  const bool ticked = dialog.m_UseGpsTarget.SendMessage(BM_GETCHECK) == BST_CHECKED;
  if (ticked != on) dialog.m_UseGpsTarget.SendMessage(BM_CLICK);
  Require((dialog.m_bUseGpsTarget != FALSE) == on, "the check box and its member disagree");
}

void CheckAfterTick(CTarnikDlg& dialog, bool finiteExpected) {
  CheckDialog(dialog, finiteExpected);
  CheckWrittenLocator(dialog, IDC_MY_LOCATOR);
  CheckWrittenLocator(dialog, IDC_TARGET_LOCATOR);
  Require(dialog.m_LineCutter.Unfinished().size() <= kMaxLine, "the pending line grows");
  for (const SideControls* side : {&kMySide, &kTargetSide}) {
    for (const int id : side->dms) {
      const std::string text = WindowText(*dialog.GetDlgItem(id));
      Require(text.size() <= kMaxNumberText && text.find_first_not_of("0123456789") == std::string::npos,
              "a DMS edit holds no plain number");
    }
  }
}

void DrainInput(CTarnikDlg& dialog, const std::uint8_t* data, std::size_t size) {
  if (size == 0) return;
  OpenPortOnce(dialog);
  const std::uint8_t mode = data[0];
  const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);

  ResetDialog(dialog);
  SetUseGpsTarget(dialog, (mode & 1) != 0);
  if ((mode & 2) != 0) dialog.m_Gps.SpendFirstLine();
  // Only an exponent spells a number beyond the range of a double.
  const bool finiteExpected = bytes.find_first_of("eE") == std::string_view::npos;

  const std::size_t perTick = kBytesPerTick[(mode >> 2) & 7];
  if (perTick == kFlood) {
    if (bytes.empty()) return;
    std::string flood;
    while (flood.size() <= kRingSize) flood.append(bytes);
    tarnik::fake_port::Arrive(flood);
    Tick(dialog);
    CheckAfterTick(dialog, finiteExpected);
    // What arrives after the overflow still reads.
    tarnik::fake_port::Arrive(bytes);
    Tick(dialog);
    CheckAfterTick(dialog, finiteExpected);
    return;
  }
  const std::size_t step = perTick == kAll ? bytes.size() : perTick;
  for (std::size_t at = 0; at < bytes.size(); at += step) {
    const std::string_view batch = bytes.substr(at, step);
    tarnik::fake_port::Arrive(batch);
    Tick(dialog);
    // Only a line end lets the state change.
    if (batch.find_first_of("\r\n") != std::string_view::npos) CheckAfterTick(dialog, finiteExpected);
  }
  // A tick with nothing new renews the display from the last fix.
  Tick(dialog);
  CheckAfterTick(dialog, finiteExpected);
}

}  // namespace

int main(int argc, char** argv) { return RunDialogFuzzer(argc, argv, DrainInput); }
