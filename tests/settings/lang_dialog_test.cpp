/*
 * Runs dialogs built from a template number in a chosen language and checks the texts, controls
 * and results they show. Each case constructs a CLangDialog, sets m_wLanguage before running it,
 * and gives RunModal a callback that inspects the live window and then ends it, so that the modal
 * result can be compared afterwards. The middle test calls DoModal with a number or a language
 * that has no template and expects -1.
 */
#include "settings/lang_dialog.h"
#include "settings/lang_string.h"

#include "test_app.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr WORD kEnglish = 1033;
constexpr WORD kRussian = 1049;
constexpr int kAboutBox = 100;
constexpr int kMainDialog = 102;
constexpr int kPortList = 1015;
constexpr int kHelpButton = 57670;

// The ANSI form of a UTF-16 text, as window texts read with GetWindowTextA.
CString Ansi(const std::u16string& text) {
  // The range constructor copies no terminator, so one is added before the bare pointer is passed
  // on; an empty text becomes a single 0.
  std::vector<WCHAR> units(text.begin(), text.end());
  units.push_back(0);
  return LangStringToAnsi(units.data());
}

// Lists direct children in window order, which for these dialogs follows the template; the indexes
// used below are therefore template positions.
std::vector<HWND> Children(HWND parent) {
  std::vector<HWND> children;
  for (HWND child = ::GetWindow(parent, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
    children.push_back(child);
  }
  return children;
}

CString TextOf(HWND hwnd) {
  // Texts beyond 255 characters are cut, and the zeroed buffer leaves an empty string if nothing
  // is copied.
  char text[256] = {};
  ::GetWindowTextA(hwnd, text, static_cast<int>(sizeof text));
  return CString(text);
}

}  // namespace

TEST(LangDialogTest, AboutBoxComesUpInEitherLanguage) {
  struct Case {
    WORD language;
    std::u16string caption;
    std::u16string version;
    std::size_t okPosition;  // the Russian template has OK before its second line
  };
  const Case cases[] = {
      {kEnglish, u"About Tarnik", u"Tarnik Version", 3},
      {kRussian, u"О программе", u"Tarnik Версия", 2},
  };
  for (const Case& c : cases) {
    CLangDialog about(kAboutBox);
    EXPECT_EQ(about.m_wLanguage, 2048);
    about.m_wLanguage = c.language;
    const int result = RunModal(about, [&](CDialog& shown) {
      EXPECT_TRUE(::IsWindowVisible(shown.m_hWnd));
      CString caption;
      shown.GetWindowText(caption);
      EXPECT_EQ(caption, Ansi(c.caption));
      const std::vector<HWND> children = Children(shown.m_hWnd);
      // Guards the indexing below, where okPosition goes up to 3.
      ASSERT_EQ(children.size(), 4u);
      EXPECT_EQ(TextOf(children[1]), Ansi(c.version));
      EXPECT_EQ(::GetDlgCtrlID(children[c.okPosition]), IDOK);
      ::SendMessageA(children[c.okPosition], BM_CLICK, 0, 0);
    });
    EXPECT_EQ(result, IDOK) << c.language;
  }
}

TEST(LangDialogTest, MissingTemplateGivesMinusOneWithoutAWindow) {
  CLangDialog missing(4711);
  missing.m_wLanguage = kEnglish;
  // An unchanged idle count shows that DoModal returned without running the message loop.
  const int idleBefore = App().m_nIdleCalls;
  EXPECT_EQ(missing.DoModal(), -1);
  EXPECT_EQ(App().m_nIdleCalls, idleBefore);

  CLangDialog noRussianAbout(kAboutBox);
  // The about box does exist in two other languages, so -1 here also shows that neither of them
  // stands in.
  noRussianAbout.m_wLanguage = 1031;  // no German resources
  EXPECT_EQ(noRussianAbout.DoModal(), -1);
}

TEST(LangDialogTest, MainTemplateFillsThePortListInItsLanguage) {
  struct Case {
    WORD language;
    const char* noPort;
    std::size_t controls;
    bool hasHelp;
  };
  const Case cases[] = {{kEnglish, "None", 49, true}, {kRussian, "-", 48, false}};
  for (const Case& c : cases) {
    CLangDialog main(kMainDialog);
    main.m_wLanguage = c.language;
    const int result = RunModal(main, [&](CDialog& shown) {
      EXPECT_EQ(Children(shown.m_hWnd).size(), c.controls);
      // GetDlgItem gives null where the template lacks the button, which agrees with the Russian
      // count being one lower, 48 against 49.
      const HWND help = ::GetDlgItem(shown.m_hWnd, kHelpButton);
      EXPECT_EQ(help != nullptr, c.hasHelp);
      if (help) {
        EXPECT_FALSE(::IsWindowVisible(help));
      }
      std::vector<std::string> items;
      const auto count = shown.SendDlgItemMessage(kPortList, CB_GETCOUNT);
      for (int i = 0; i < count; ++i) {
        // CB_GETLBTEXT is told no buffer size, so this array must hold the longest entry and its
        // terminator; "Com1" needs five bytes.
        char item[16] = {};
        shown.SendDlgItemMessage(kPortList, CB_GETLBTEXT, static_cast<WPARAM>(i),
                                 reinterpret_cast<LPARAM>(item));
        items.emplace_back(item);
      }
      EXPECT_EQ(items, (std::vector<std::string>{c.noPort, "Com1", "Com2", "Com3", "Com4", "Com5", "Com6",
                                                 "Com7", "Com8", "Com9"}));
      shown.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL) << c.language;
  }
}
