// Typing into every edit of the main dialog's entry and clicking its
// hemisphere buttons, in any order and with any text, straight into the
// entry model.
//
// Input: actions separated by line feeds. An action's first byte picks the
// control (a DMS or locator edit, or a hemisphere button); the rest is the
// text typed, up to its first NUL, as WM_SETTEXT puts it in.
#include "app/qth_entry.h"

#include "locator/locator.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::size_t kMaxActions = 64;
constexpr std::size_t kShortText = 32;

struct Control {
  ESide side;
  enum Kind { Dms, Locator, Hemisphere } kind;
  int field;  // the DMS field; for a button 0 longitude, 1 latitude
  int index;  // a button's hemisphere
};

const std::vector<Control>& Controls() {
  static const std::vector<Control> controls = [] {
    std::vector<Control> all;
    for (const ESide side : {ESide::My, ESide::Target}) {
      for (int field = 0; field < kDmsFields; ++field) all.push_back({side, Control::Dms, field, 0});
      all.push_back({side, Control::Locator, 0, 0});
      for (int button = 0; button < 4; ++button)
        all.push_back({side, Control::Hemisphere, button / 2, button % 2});
    }
    return all;
  }();
  return controls;
}

void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "broken invariant: %s\n", what);
  std::abort();
}

bool IsNumberText(const std::string& text) {
  return !text.empty() && text.size() <= 7 && text.find_first_not_of("0123456789") == std::string::npos;
}

std::string Upper(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

bool HasNonNumber(const std::string& text) {
  return text.find("nan") != std::string::npos || text.find("inf") != std::string::npos;
}

// After a locator was typed: a valid one fills the side's DMS texts with
// its centre and stays as typed; any other text empties them.
void CheckTypedLocator(const CQthSide& side, const std::string& typed) {
  Require(side.Locator() == typed, "the typed locator was rewritten");
  const bool valid = IsValidLocator(Upper(typed));
  for (int field = 0; field < kDmsFields; ++field) {
    if (valid)
      Require(IsNumberText(side.Dms(field)), "a valid locator left a DMS text without a number");
    else
      Require(side.Dms(field).empty(), "an invalid locator left a DMS text filled");
  }
}

// What the DMS rules write as a locator: nothing or a locator.
void CheckWrittenLocator(const CQthSide& side) {
  Require(side.Locator().empty() || IsValidLocator(side.Locator()),
          "a locator text holds neither nothing nor a locator");
}

// Short results, free of "nan" and "inf", only between the positions both
// locator texts name; stored positions finite.
void CheckEntry(const CQthEntry& entry) {
  for (const std::string* text : {&entry.Distance(), &entry.Direction()}) {
    Require(text->size() <= kShortText, "a result is too long");
    Require(!HasNonNumber(*text), "a result is not a number");
  }
  if (!entry.Distance().empty())
    for (const ESide side : {ESide::My, ESide::Target})
      Require(IsValidLocator(Upper(entry.Side(side).Locator())),
              "a path is shown while a locator text holds no locator");
  Require(std::isfinite(entry.MyQth().lon) && std::isfinite(entry.MyQth().lat), "My QTH is not finite");
  if (entry.TargetQth())
    Require(std::isfinite(entry.TargetQth()->lon) && std::isfinite(entry.TargetQth()->lat),
            "the target is not finite");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CQthEntry entry;
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  for (std::size_t action = 0; action < kMaxActions && !rest.empty(); ++action) {
    const std::size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    if (line.empty()) continue;

    const Control& control = Controls()[static_cast<unsigned char>(line[0]) % Controls().size()];
    std::string text(line.substr(1));
    text.resize(std::min(text.size(), text.find('\0')));
    switch (control.kind) {
      case Control::Dms:
        entry.TypeDms(control.side, control.field, text);
        break;
      case Control::Locator:
        entry.TypeLocator(control.side, text);
        break;
      case Control::Hemisphere:
        entry.ChooseHemisphere(control.side, control.field == 0, control.index);
        break;
    }
    CheckEntry(entry);
    if (control.kind == Control::Locator)
      CheckTypedLocator(entry.Side(control.side), text);
    else
      CheckWrittenLocator(entry.Side(control.side));
  }
  return 0;
}
