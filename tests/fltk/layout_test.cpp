// The dialogs on screen: every control where its template puts it, in pixels
// from the dialog units of the font the view draws in, and every text
// inside its control, in both languages.
// GoogleTest before FLTK, whose X11 headers define None and Bool.
#include <gtest/gtest.h>

#include "fltk_view.h"
#include "posix_frontend.h"
#include "res/resource.h"
#include "settings/lang_string.h"
#include "template_items.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <vector>

namespace {

constexpr int kButtonClass = 0x80, kEditClass = 0x81, kStaticClass = 0x82, kComboClass = 0x85;
constexpr int kIconSize = 32;
// Pixels of a 96 dpi screen, which the view scales by the screen's dpi.
constexpr int kCheckBoxAndGap = 17;  // the box of a check box or radio button and the gap to its text
constexpr int kComboButton = 16;     // the drop-down button
constexpr int kComboEdge = 4;        // the field's edge around it
constexpr int kGroupCaptionMargin = 8;
// TARNIK_EXPECT_DPI names the Xft.dpi the test's display was given.
constexpr double kBaseDpi = 96.0;
constexpr int kFontPixelsAt96 = 11;

int Scaled(int pixels) {
  return static_cast<int>(std::lround(pixels * tarnik::fltk_view::DialogFont().dpi / kBaseDpi));
}

// One dialog in one language. The name becomes part of the test's name, so it must be unique and
// hold only letters, digits and underscores.
struct Case {
  int dialogId;
  WORD language;
  const char* name;
};

// The main dialog's two entries must stay first: StatusLineTest is instantiated from them by
// index.
const Case kCases[] = {
    {102, 1033, "MainEnglish"},
    {102, 1049, "MainRussian"},
    {100, 1033, "AboutEnglish"},
    {100, 1049, "AboutRussian"},
};

// Leaves every message but WM_INITDIALOG unhandled, so the controls keep what the template gave
// them.
INT_PTR CALLBACK AcceptInit(HWND, UINT message, WPARAM, LPARAM) {
  return message == WM_INITDIALOG ? TRUE : FALSE;
}

// Dialog units to pixels, rounded half away from zero as MulDiv rounds.
int Pixels(int units, int baseUnit, int divisor) {
  // With a base of 6 and a divisor of 4, 7 units are 10.5 pixels and become 11, and -7 becomes
  // -11. Plain integer division would cut both towards zero.
  return static_cast<int>(std::lround(static_cast<double>(units) * baseUnit / divisor));
}

// The text as drawn: "&File" becomes "File" and "A && B" becomes "A & B", because the character
// after a mark is copied without being looked at. A mark at the very end stays. With noPrefix the
// marks are ordinary characters.
std::string WithoutAccessMarks(const std::string& text, bool noPrefix) {
  if (noPrefix) return text;
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '&' && i + 1 < text.size()) ++i;
    out += text[i];
  }
  return out;
}

// Measures in FLTK's current font, so fl_font must have selected the dialog's font first. Part of
// a pixel counts as a whole one.
int Width(const std::string& text) {
  return static_cast<int>(std::ceil(fl_width(text.c_str(), static_cast<int>(text.size()))));
}

// The width a control has for its text, or -1 when it shows none.
int RoomForText(const TemplateItem& item, int width) {
  const std::uint32_t type = item.style & 0x0F;
  switch (item.classOrdinal) {
    case kButtonClass:
      if (type == BS_GROUPBOX) return width - 2 * Scaled(kGroupCaptionMargin);
      if (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON) return width - 6;
      return width - Scaled(kCheckBoxAndGap);
    case kStaticClass:
      return (item.style & SS_TYPEMASK) == SS_ICON ? -1 : width;
    default:
      return -1;
  }
}

class LayoutTest : public ::testing::TestWithParam<Case> {
protected:
  // Runs once for each suite, so again for StatusLineTest, which inherits it and shares s_view.
  // The reason for a failed installation is kept for SetUp to print.
  static void SetUpTestSuite() {
    if (s_view) return;
    std::string error;
    s_view = tarnik::fltk_view::CFltkView::Install({}, &error);
    s_error = error;
  }

  // Takes the view down with the suite rather than at the program's exit; the next suite then
  // installs a new one.
  static void TearDownTestSuite() { s_view.reset(); }

  void SetUp() override {
    if (!s_view) GTEST_SKIP() << "no display for the window tests: " << s_error;
    // The screen's resolution reached the font, or the run shows nothing.
    const double dpi = std::getenv("TARNIK_EXPECT_DPI") ? std::atof(std::getenv("TARNIK_EXPECT_DPI")) : 0;
    if (dpi > 0) {
      ASSERT_EQ(tarnik::fltk_view::DialogFont().dpi, dpi);
      ASSERT_EQ(tarnik::fltk_view::DialogFont().pixelSize, std::lround(kFontPixelsAt96 * dpi / kBaseDpi));
    }
  }

  static std::unique_ptr<tarnik::fltk_view::CFltkView> s_view;
  static std::string s_error;
};

std::unique_ptr<tarnik::fltk_view::CFltkView> LayoutTest::s_view;
std::string LayoutTest::s_error;

TEST_P(LayoutTest, ControlsSitWhereTheTemplatePutsThemAndTheirTextsFit) {
  const Case& c = GetParam();
  const HMODULE module = GetModuleHandleA(nullptr);
  const HRSRC resource = FindResourceExA(module, RT_DIALOG, MAKEINTRESOURCEA(c.dialogId), c.language);
  ASSERT_NE(resource, nullptr);
  const auto* bytes = static_cast<const unsigned char*>(LockResource(LoadResource(module, resource)));
  const std::size_t size = SizeofResource(module, resource);
  TemplateDialog dialog;
  ASSERT_TRUE(ReadTemplate(bytes, size, &dialog));

  const HWND hwnd = PosixCreateDialogIndirectParam(module, reinterpret_cast<LPCDLGTEMPLATEA>(bytes), size,
                                                   nullptr, AcceptInit, 0);
  ASSERT_NE(hwnd, nullptr);
  ShowWindow(hwnd, SW_SHOWNORMAL);
  tarnik::fltk_view::RefreshFltkView();
  PosixWindowInfo dialogInfo;
  ASSERT_TRUE(PosixDescribeWindow(hwnd, &dialogInfo));
  EXPECT_EQ(dialogInfo.language, c.language);  // which the view's menus speak

  const tarnik::fltk_view::FltkViewFont font = tarnik::fltk_view::DialogFont();
  const SIZE units = font.baseUnits;
  fl_font(font.flFont, font.pixelSize);
  std::ostringstream misfits;

  RECT client;
  GetClientRect(hwnd, &client);
  EXPECT_EQ(client.right, Pixels(dialog.cx, units.cx, 4));
  EXPECT_EQ(client.bottom, Pixels(dialog.cy, units.cy, 8));

  const std::vector<HWND> children = PosixChildWindows(hwnd);
  ASSERT_EQ(children.size(), dialog.items.size());
  std::vector<RECT> groups, others;
  RECT fixLine = {};
  bool hasFixLine = false;
  for (std::size_t i = 0; i < children.size(); ++i) {
    const TemplateItem& item = dialog.items[i];
    PosixWindowInfo info;
    ASSERT_TRUE(PosixDescribeWindow(children[i], &info));
    RECT box;
    ASSERT_TRUE(tarnik::fltk_view::ControlBox(children[i], &box)) << "control " << i + 1 << " has no view";
    const int left = Pixels(item.x, units.cx, 4), top = Pixels(item.y, units.cy, 8);
    int width = Pixels(item.cx, units.cx, 4), height = Pixels(item.cy, units.cy, 8);
    const bool icon = item.classOrdinal == kStaticClass && (item.style & SS_TYPEMASK) == SS_ICON;
    if (icon) width = height = kIconSize;  // an icon static takes its icon's size
    SCOPED_TRACE("control " + std::to_string(i + 1) + " id " + std::to_string(info.id) + " \"" + info.text +
                 "\"");
    EXPECT_EQ(box.left, left);
    EXPECT_EQ(box.top, top);
    EXPECT_EQ(box.right - box.left, width);
    if (item.classOrdinal == kComboClass) {
      // Closed, a drop-down list is as high as its field, not its list.
      EXPECT_GE(box.bottom - box.top, fl_height() + 6);
      EXPECT_LE(box.bottom - box.top, height);
    } else {
      EXPECT_EQ(box.bottom - box.top, height);
    }

    if (!info.visible) continue;
    const bool group = item.classOrdinal == kButtonClass && (item.style & 0x0F) == BS_GROUPBOX;
    if (info.id == 1016) {
      fixLine = box;
      hasFixLine = true;
    } else {
      (group ? groups : others).push_back(box);
    }
    const bool noPrefix = item.classOrdinal == kStaticClass && (item.style & SS_NOPREFIX);
    const int room = RoomForText(item, width);
    const std::string shown = WithoutAccessMarks(info.text, noPrefix);
    if (room >= 0 && !shown.empty() && (Width(shown) > room || fl_height() > height))
      misfits << "\n  \"" << shown << "\" needs " << Width(shown) << " x " << fl_height() << " px, has "
              << room << " x " << height;
    if (item.classOrdinal == kComboClass)
      for (const std::string& entry : info.items)
        if (Width(entry) > width - Scaled(kComboButton) - kComboEdge - 4)
          misfits << "\n  list item \"" << entry << "\" needs " << Width(entry) << " px";
    if (item.classOrdinal == kEditClass && height < fl_height() + 4)
      misfits << "\n  edit " << info.id << " is lower than its text";
  }
  if (hasFixLine) {
    // The fix line inside a group's frame line, clear of every other control.
    const int frame = Scaled(2);
    EXPECT_TRUE(std::any_of(groups.begin(), groups.end(), [&](const RECT& g) {
      return fixLine.left >= g.left + frame && fixLine.right <= g.right - frame && fixLine.top >= g.top &&
             fixLine.bottom <= g.bottom - frame;
    }));
    for (const RECT& other : others)
      EXPECT_TRUE(other.right <= fixLine.left || other.left >= fixLine.right || other.bottom <= fixLine.top ||
                  other.top >= fixLine.bottom)
          << "a control at " << other.left << ", " << other.top << " overlaps the fix line";
  }
  EXPECT_EQ(misfits.str(), "") << "texts that do not fit in " << font.face << " " << font.pixelSize << " px:";
  DestroyWindow(hwnd);
  tarnik::fltk_view::RefreshFltkView();
}

// The status lines' texts in either language, each drawn whole on one line
// of its control.
class StatusLineTest : public LayoutTest {
protected:
  // Puts the texts one after another into the same control of one dialog and measures each against
  // the control's whole box. It returns void because the ASSERT macros need that; a failed one
  // ends only this helper.
  void ExpectEachFits(int controlId, const std::vector<std::string>& texts) {
    const Case& c = GetParam();
    const HMODULE module = GetModuleHandleA(nullptr);
    const HRSRC resource = FindResourceExA(module, RT_DIALOG, MAKEINTRESOURCEA(c.dialogId), c.language);
    ASSERT_NE(resource, nullptr);
    const auto* bytes = static_cast<const unsigned char*>(LockResource(LoadResource(module, resource)));
    const HWND hwnd =
        PosixCreateDialogIndirectParam(module, reinterpret_cast<LPCDLGTEMPLATEA>(bytes),
                                       SizeofResource(module, resource), nullptr, AcceptInit, 0);
    ASSERT_NE(hwnd, nullptr);
    ShowWindow(hwnd, SW_SHOWNORMAL);
    const tarnik::fltk_view::FltkViewFont font = tarnik::fltk_view::DialogFont();
    for (const std::string& text : texts) {
      SetWindowTextA(GetDlgItem(hwnd, controlId), text.c_str());
      tarnik::fltk_view::RefreshFltkView();
      RECT box;
      ASSERT_TRUE(tarnik::fltk_view::ControlBox(GetDlgItem(hwnd, controlId), &box));
      // Selected anew for each text, since the refresh may draw in another font and leave that one
      // current.
      fl_font(font.flFont, font.pixelSize);
      EXPECT_LE(Width(text), box.right - box.left) << text;
      EXPECT_LE(fl_height(), box.bottom - box.top) << text;
    }
    DestroyWindow(hwnd);
    tarnik::fltk_view::RefreshFltkView();
  }
};

// The time, the notice after a switch of language in either language, and
// why the settings were not saved (an error's number after the last).
TEST_P(StatusLineTest, UtcLineTextsFitOnOneLine) {
  std::vector<std::string> texts = {"UTC: 23:59:59", "From the next start", "Со следующего запуска"};
  for (UINT id = IDS_SAVE_NO_ACCESS; id <= IDS_SAVE_ERROR; ++id) {
    const CString text = LangStringToAnsi(LoadLangString(id, GetParam().language));
    ASSERT_FALSE(text.IsEmpty()) << id;
    texts.emplace_back(std::string(text.GetString()) + (id == IDS_SAVE_ERROR ? "1392" : ""));
  }
  ExpectEachFits(1019, texts);
}

// The fix line's longest texts: five-digit and negative altitudes with
// two-digit satellite counts, the stale line, and why a port gives nothing.
TEST_P(StatusLineTest, FixLineTextsFitOnOneLine) {
  std::vector<std::string> texts = {"h=99999m   (99 sats)", "h=-9999m   (99 sats)", "only 99 sats"};
  for (UINT id = IDS_PORT_IN_USE; id <= IDS_PORT_NO_THREAD; ++id) {
    const CString text = LangStringToAnsi(LoadLangString(id, GetParam().language));
    ASSERT_FALSE(text.IsEmpty()) << id;
    texts.emplace_back(text.GetString());
  }
  ExpectEachFits(1016, texts);
}

// Linux labels of the port list: the closed field shows what fits of each,
// the open list each whole.
TEST_P(StatusLineTest, PortListShortensLongLabelsAndOpensAsWideAsTheLongest) {
  const Case& c = GetParam();
  const HMODULE module = GetModuleHandleA(nullptr);
  const HRSRC resource = FindResourceExA(module, RT_DIALOG, MAKEINTRESOURCEA(c.dialogId), c.language);
  ASSERT_NE(resource, nullptr);
  const auto* bytes = static_cast<const unsigned char*>(LockResource(LoadResource(module, resource)));
  const HWND hwnd = PosixCreateDialogIndirectParam(module, reinterpret_cast<LPCDLGTEMPLATEA>(bytes),
                                                   SizeofResource(module, resource), nullptr, AcceptInit, 0);
  ASSERT_NE(hwnd, nullptr);
  ShowWindow(hwnd, SW_SHOWNORMAL);
  const HWND ports = GetDlgItem(hwnd, 1015);
  const std::string ellipsis = "\xE2\x80\xA6";
  const struct {
    const char* item;
    std::string shown;  // what the field shows; a prefix when it ends in the ellipsis
  } kLabels[] = {
      {"Com1 gpsd", "Com1 gpsd"},
      {"Com2 u-blox AG u-blox 7 (ttyACM0)", "Com2 ttyACM0" + ellipsis},
      {"Com3 /home/someone/receivers/the-pty-of-a-test", "Com3 /h"},
  };
  for (const auto& label : kLabels)
    SendMessageA(ports, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(label.item));
  const tarnik::fltk_view::FltkViewFont font = tarnik::fltk_view::DialogFont();
  for (int index = 0; index < 3; ++index) {
    SCOPED_TRACE(kLabels[index].item);
    SendMessageA(ports, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    tarnik::fltk_view::RefreshFltkView();
    RECT box;
    ASSERT_TRUE(tarnik::fltk_view::ControlBox(ports, &box));
    const std::string shown = tarnik::fltk_view::ShownText(ports);
    fl_font(font.flFont, font.pixelSize);
    EXPECT_LE(Width(shown), box.right - box.left - Scaled(kComboButton) - kComboEdge - 4) << shown;
    EXPECT_EQ(shown.compare(0, kLabels[index].shown.size(), kLabels[index].shown), 0) << shown;
    if (shown != kLabels[index].item) {
      EXPECT_EQ(shown.substr(shown.size() - ellipsis.size()), ellipsis);
    }
  }
  SendMessageA(ports, CB_SHOWDROPDOWN, TRUE, 0);
  tarnik::fltk_view::RefreshFltkView();
  RECT list;
  ASSERT_TRUE(tarnik::fltk_view::DropListBox(ports, &list));
  fl_font(font.flFont, font.pixelSize);
  for (const auto& label : kLabels) EXPECT_GE(list.right - list.left, Width(label.item) + 2) << label.item;
  SendMessageA(ports, CB_SHOWDROPDOWN, FALSE, 0);
  DestroyWindow(hwnd);
  tarnik::fltk_view::RefreshFltkView();
}

INSTANTIATE_TEST_SUITE_P(Dialogs, LayoutTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           return std::string(info.param.name);
                         });
// Only the main dialog's two cases, as the tests look up its status lines by control id.
INSTANTIATE_TEST_SUITE_P(MainDialog, StatusLineTest, ::testing::Values(kCases[0], kCases[1]),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
