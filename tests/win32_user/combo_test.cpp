/*
 * Pins down how a drop-down list, a list box and a ComboBoxEx32 answer messages inside a dialog.
 * Most tests work on the drop-down list: they fill it, select by message or by key, and compare
 * indexes, texts and recorded notifications. The rule that runs through them is that changes made
 * by message are silent, while a selection made from the keyboard is reported to the parent. The
 * fixture builds a new dialog for each test and empties the record before the test starts.
 */
#include "test_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#ifdef _WIN32
#include <commctrl.h>
#endif

namespace {

constexpr int kPorts = 300;
constexpr int kList = 301;
constexpr int kPortsEx = 302;

// Passes a pointer through the integer parameter; the text has to live until the call returns.
LPARAM Str(const char* text) { return reinterpret_cast<LPARAM>(text); }

class ComboTest : public ::testing::Test {
protected:
  static DialogTemplateBuilder MakeTemplate() {
#ifdef _WIN32
    // The ComboBoxEx32 class has to be registered before a template that names it is used, or the
    // dialog cannot be created.
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_USEREX_CLASSES};
    InitCommonControlsEx(&controls);
#endif
    DialogTemplateBuilder t(true, WS_POPUP | WS_CAPTION, 160, 120, "Combo");
    // There is no CBS_SORT here, so items stay where they are put and the tests can count on their
    // indexes.
    t.Combo(kPorts, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP)
        .Add({WS_CHILD | WS_VISIBLE | WS_BORDER, 80, 10, 60, 40, kList, kListBoxClass, "", ""})
        .Add({WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, 10, 60, 60, 80, kPortsEx, 0, "ComboBoxEx32", ""});
    return t;
  }

  ComboTest() : m_template(MakeTemplate()), m_dialog(m_template) { m_dialog.Take(); }

  // Reads one item and checks that the text and length messages agree. For a bad index both give
  // CB_ERR, so the comparison still holds and the caller sees "<err>".
  std::string Item(int index) {
    char buffer[64] = {};
    // The message carries no buffer size, so item texts must stay below 64 characters.
    const LRESULT length = m_dialog.Send(kPorts, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(buffer));
    EXPECT_EQ(length, m_dialog.Send(kPorts, CB_GETLBTEXTLEN, index));
    return length == CB_ERR ? "<err>" : buffer;
  }
  // Gives None index 0, Com1 1, Com2 2 and Com3 3, which the tests below rely on.
  void Fill() {
    for (const char* port : {"None", "Com1", "Com2", "Com3"})
      m_dialog.Send(kPorts, CB_ADDSTRING, 0, Str(port));
  }

  DialogTemplateBuilder m_template;
  TestDialog m_dialog;
};

TEST_F(ComboTest, ItemsKeepTheirOrderAndIndexes) {
  ASSERT_TRUE(m_dialog.Hwnd());
  EXPECT_EQ(m_dialog.Send(kPorts, CB_GETCOUNT), 0);
  EXPECT_EQ(m_dialog.Send(kPorts, CB_GETCURSEL), CB_ERR);
  EXPECT_EQ(m_dialog.Send(kPorts, CB_ADDSTRING, 0, Str("Com2")), 0);
  EXPECT_EQ(m_dialog.Send(kPorts, CB_ADDSTRING, 0, Str("Com1")), 1);
  EXPECT_EQ(m_dialog.Send(kPorts, CB_INSERTSTRING, 0, Str("None")), 0);
  // Index -1 appends: the list is None, Com2, Com1, so the new item lands at 3.
  EXPECT_EQ(m_dialog.Send(kPorts, CB_INSERTSTRING, static_cast<WPARAM>(-1), Str("Com9")), 3);
  EXPECT_EQ(m_dialog.Send(kPorts, CB_INSERTSTRING, 9, Str("x")), CB_ERR);
  EXPECT_EQ(m_dialog.Send(kPorts, CB_GETCOUNT), 4);
  EXPECT_EQ(Item(0), "None");
  EXPECT_EQ(Item(1), "Com2");
  EXPECT_EQ(Item(3), "Com9");
  EXPECT_EQ(Item(4), "<err>");
  // The result is the number of items left, 4 - 1 = 3, not an index. Com1 then moves up into the
  // gap at 1.
  EXPECT_EQ(m_dialog.Send(kPorts, CB_DELETESTRING, 1), 3);
  EXPECT_EQ(Item(1), "Com1");
  EXPECT_EQ(m_dialog.Send(kPorts, CB_DELETESTRING, 7), CB_ERR);
  EXPECT_EQ(m_dialog.Send(kPorts, CB_RESETCONTENT), TRUE);
  EXPECT_EQ(m_dialog.Send(kPorts, CB_GETCOUNT), 0);
  EXPECT_TRUE(m_dialog.Take().empty());
}

TEST_F(ComboTest, SetCurSelIsSilentAndGivesTheText) {
  Fill();
  EXPECT_EQ(m_dialog.Send(kPorts, CB_SETCURSEL, 2), 2);
  EXPECT_EQ(m_dialog.Send(kPorts, CB_GETCURSEL), 2);
  EXPECT_EQ(WindowText(m_dialog.Item(kPorts)), "Com2");
  EXPECT_EQ(m_dialog.Send(kPorts, WM_GETTEXTLENGTH), 4);
  EXPECT_TRUE(m_dialog.Take().empty());

  // Out of range is an error that keeps the selection; -1 clears it.
  EXPECT_EQ(m_dialog.Send(kPorts, CB_SETCURSEL, 4), CB_ERR);
  EXPECT_EQ(m_dialog.Send(kPorts, CB_GETCURSEL), 2);
  m_dialog.Send(kPorts, CB_SETCURSEL, 1);
  // Clearing the selection returns CB_ERR even though it works, so the result cannot tell it from
  // a failure; the query below can.
  EXPECT_EQ(m_dialog.Send(kPorts, CB_SETCURSEL, static_cast<WPARAM>(-1)), CB_ERR);
  EXPECT_EQ(m_dialog.Send(kPorts, CB_GETCURSEL), CB_ERR);
  EXPECT_EQ(WindowText(m_dialog.Item(kPorts)), "");
  EXPECT_TRUE(m_dialog.Take().empty());
}

TEST_F(ComboTest, SelectionFollowsInsertsAndDeletes) {
  Fill();
  m_dialog.Send(kPorts, CB_SETCURSEL, 2);
  m_dialog.Send(kPorts, CB_INSERTSTRING, 0, Str("Top"));
  // The selection belongs to the item, not the index: Com2 moves from 2 to 3 when a line goes in
  // above it, and back when that line is deleted.
  EXPECT_EQ(m_dialog.Send(kPorts, CB_GETCURSEL), 3);
  m_dialog.Send(kPorts, CB_DELETESTRING, 0);
  EXPECT_EQ(m_dialog.Send(kPorts, CB_GETCURSEL), 2);
  m_dialog.Send(kPorts, CB_DELETESTRING, 2);
  // Deleting the selected item leaves nothing selected; the neighbour does not take over.
  EXPECT_EQ(m_dialog.Send(kPorts, CB_GETCURSEL), CB_ERR);
}

TEST_F(ComboTest, KeyboardSelectionNotifies) {
  Fill();
  m_dialog.Send(kPorts, CB_SETCURSEL, 2);
  // Expected notifications in order. Both already carry the text of the new selection.
  auto selected = [](const char* text) {
    return std::vector<Notification>{{kPorts, CBN_SELENDOK, text}, {kPorts, CBN_SELCHANGE, text}};
  };
  m_dialog.Send(kPorts, WM_KEYDOWN, VK_DOWN, 0);
  EXPECT_EQ(m_dialog.Send(kPorts, CB_GETCURSEL), 3);
  EXPECT_EQ(m_dialog.Take(), selected("Com3"));
  // At the end of the list the selection stays, and is reported again.
  m_dialog.Send(kPorts, WM_KEYDOWN, VK_DOWN, 0);
  EXPECT_EQ(m_dialog.Send(kPorts, CB_GETCURSEL), 3);
  EXPECT_EQ(m_dialog.Take(), selected("Com3"));
  m_dialog.Send(kPorts, WM_KEYDOWN, VK_UP, 0);
  EXPECT_EQ(m_dialog.Send(kPorts, CB_GETCURSEL), 2);
  EXPECT_EQ(m_dialog.Take(), selected("Com2"));
  // A character selects the next item that starts with it.
  m_dialog.Send(kPorts, WM_CHAR, 'N', 0);
  // The selection was Com2 at 2, so the search ran past the end and wrapped round to the start.
  EXPECT_EQ(m_dialog.Send(kPorts, CB_GETCURSEL), 0);
  EXPECT_EQ(m_dialog.Take(), selected("None"));
  m_dialog.Send(kPorts, WM_KEYDOWN, VK_END, 0);
  EXPECT_EQ(m_dialog.Send(kPorts, CB_GETCURSEL), 3);
}

TEST_F(ComboTest, ListBoxAndComboBoxExAppend) {
  EXPECT_EQ(m_dialog.Send(kList, LB_ADDSTRING, 0, Str("first")), 0);
  EXPECT_EQ(m_dialog.Send(kList, LB_ADDSTRING, 0, Str("second")), 1);
  EXPECT_EQ(m_dialog.Send(kList, LB_GETCOUNT), 2);
  char buffer[32] = {};
  // The result is the length of the copied text, 6 for "second".
  EXPECT_EQ(m_dialog.Send(kList, LB_GETTEXT, 1, reinterpret_cast<LPARAM>(buffer)), 6);
  EXPECT_STREQ(buffer, "second");
  EXPECT_EQ(m_dialog.Send(kList, LB_GETTEXT, 2, reinterpret_cast<LPARAM>(buffer)), LB_ERR);

  // A writable array, because pszText is not a pointer to const.
  char text[] = "Com1";
  COMBOBOXEXITEMA item = {};
  item.mask = CBEIF_TEXT;
  // As with the plain combo box, -1 appends.
  item.iItem = -1;
  item.pszText = text;
  EXPECT_EQ(m_dialog.Send(kPortsEx, CBEM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)), 0);
  EXPECT_EQ(m_dialog.Send(kPortsEx, CBEM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)), 1);
  // Beyond the end of a list of two, so the insert is refused and the count stays at 2.
  item.iItem = 5;
  EXPECT_EQ(m_dialog.Send(kPortsEx, CBEM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)), -1);
  EXPECT_EQ(m_dialog.Send(kPortsEx, CB_GETCOUNT), 2);
}

TEST_F(ComboTest, MissingControlAnswersZero) {
  // The answer for a missing control is 0, not CB_ERR, so it looks the same as a successful insert
  // at index 0.
  EXPECT_EQ(SendDlgItemMessageA(m_dialog.Hwnd(), 999, CB_ADDSTRING, 0, Str("x")), 0);
  EXPECT_EQ(GetDlgItem(m_dialog.Hwnd(), 999), nullptr);
}

}  // namespace
