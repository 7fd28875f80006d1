// Typing into every edit of the main dialog and clicking its hemisphere
// buttons, in any order and with any text.
//
// Input: actions separated by line feeds. An action's first byte picks the
// control (a DMS or locator edit, or a hemisphere button); the rest is the
// text typed, up to its first NUL, as WM_SETTEXT puts it in.
#include "dialog_harness.h"
#include "dialog_state.h"

#include "locator/locator.h"
#include "res/resource.h"

#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::size_t kMaxActions = 64;

struct Control {
  const SideControls* side;
  int id;
  enum Kind { Dms, Locator, Hemisphere } kind;
};

const std::vector<Control>& Controls() {
  static const std::vector<Control> controls = [] {
    std::vector<Control> all;
    for (const SideControls* side : {&kMySide, &kTargetSide}) {
      for (const int id : side->dms) all.push_back({side, id, Control::Dms});
      all.push_back({side, side->locator, Control::Locator});
      for (const int id : side->hemispheres) all.push_back({side, id, Control::Hemisphere});
    }
    return all;
  }();
  return controls;
}

bool IsNumberText(const std::string& text) {
  return !text.empty() && text.size() <= 7 && text.find_first_not_of("0123456789") == std::string::npos;
}

std::string Upper(std::string_view text) {
  CString copy(text.data(), static_cast<int>(text.size()));
  copy.MakeUpper();
  return std::string(copy.GetString(), static_cast<std::size_t>(copy.GetLength()));
}

// After a locator was typed: a valid one fills the side's DMS edits with
// its centre and stays as typed; any other text empties them.
void CheckTypedLocator(CTarnikDlg& dialog, const Control& control, const std::string& typed) {
  Require(WindowText(*dialog.GetDlgItem(control.id)) == typed, "the typed locator was rewritten");
  const bool valid = IsValidLocator(Upper(typed));
  for (const int id : control.side->dms) {
    const std::string text = WindowText(*dialog.GetDlgItem(id));
    if (valid)
      Require(IsNumberText(text), "a valid locator left a DMS edit without a number");
    else
      Require(text.empty(), "an invalid locator left a DMS edit filled");
  }
}

// A path is shown only between the positions that both locator edits name.
void CheckResults(CTarnikDlg& dialog) {
  if (WindowText(*dialog.GetDlgItem(IDC_DISTANCE)).empty()) return;
  for (const SideControls* side : {&kMySide, &kTargetSide})
    Require(IsValidLocator(Upper(WindowText(*dialog.GetDlgItem(side->locator)))),
            "a path is shown while a locator edit holds no locator");
}

void TypeInput(CTarnikDlg& dialog, const std::uint8_t* data, std::size_t size) {
  ResetDialog(dialog);
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  for (std::size_t action = 0; action < kMaxActions && !rest.empty(); ++action) {
    const std::size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    if (line.empty()) continue;

    const Control& control = Controls()[static_cast<unsigned char>(line[0]) % Controls().size()];
    std::string text(line.substr(1));
    text.resize(std::min(text.size(), text.find('\0')));
    CWnd& window = *dialog.GetDlgItem(control.id);
    if (control.kind == Control::Hemisphere)
      window.SendMessage(BM_CLICK);
    else
      window.SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));

    CheckDialog(dialog, true);
    CheckResults(dialog);
    if (control.kind == Control::Locator)
      CheckTypedLocator(dialog, control, text);
    else
      CheckWrittenLocator(dialog, control.side->locator);
  }
}

}  // namespace

int main(int argc, char** argv) { return RunDialogFuzzer(argc, argv, TypeInput); }
