/*
 * Sends messages to two single-line edit controls in a dialog and checks their text, selection and
 * notifications. The fixture creates a fresh dialog for each test, with one writable and one
 * read-only edit. TestDialog records each notification together with the text at that moment, and
 * Take hands over the record and empties it. Tests therefore call Take before a step whose
 * notifications they compare, while text, caret and undo state carry on from step to step.
 */
#include "test_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int kEdit = 100;
constexpr int kReadOnly = 101;

class EditTest : public ::testing::Test {
protected:
  static DialogTemplateBuilder MakeTemplate() {
    DialogTemplateBuilder t(true, WS_POPUP | WS_CAPTION, 120, 60, "Edit");
    // The first edit has the default place, from 10 down to 24, so a top of 30 keeps the second
    // one clear of it.
    t.Edit(kEdit, WS_TABSTOP | ES_AUTOHSCROLL)
        .Edit(kReadOnly, WS_TABSTOP | ES_AUTOHSCROLL | ES_READONLY, 10, 30);
    return t;
  }

  // Members are initialised in the order of their declaration, so m_template must stay declared
  // before m_dialog, which is built from it. Take drops whatever was recorded during creation, and
  // each test starts with an empty record.
  EditTest() : m_template(MakeTemplate()), m_dialog(m_template) { m_dialog.Take(); }

  void Type(int id, const std::string& chars) {
    // The unsigned type matters for bytes from 0x80 up: a signed char would be sign-extended, and
    // 0xD0 would arrive as a huge WPARAM.
    for (unsigned char c : chars) m_dialog.Send(id, WM_CHAR, c, 1);
  }
  std::pair<DWORD, DWORD> Selection(int id) {
    // EM_GETSEL answers twice, through the two pointers and packed into its result, and both
    // answers must agree. The start value of 99 would show up if a pointer were not written. The
    // packed halves have 16 bits each, enough for the short texts here.
    DWORD start = 99, end = 99;
    const LRESULT packed =
        m_dialog.Send(id, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(LOWORD(packed), start);
    EXPECT_EQ(HIWORD(packed), end);
    return {start, end};
  }
  std::string Text(int id) { return WindowText(m_dialog.Item(id)); }

  DialogTemplateBuilder m_template;
  TestDialog m_dialog;
};

TEST_F(EditTest, SetTextNotifiesSynchronouslyWithTheNewText) {
  ASSERT_TRUE(m_dialog.Hwnd());
  EXPECT_TRUE(SetWindowTextA(GetDlgItem(m_dialog.Hwnd(), kEdit), "KO50FK"));
  // The test pumps no messages between the call and Take. The update comes before the change, and
  // both already see the new text.
  const std::vector<Notification> expected = {{kEdit, EN_UPDATE, "KO50FK"}, {kEdit, EN_CHANGE, "KO50FK"}};
  EXPECT_EQ(m_dialog.Take(), expected);

  // The same text again still notifies, and so does a read-only edit.
  m_dialog.Send(kEdit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("KO50FK"));
  EXPECT_EQ(m_dialog.Take(), expected);
  SetWindowTextA(GetDlgItem(m_dialog.Hwnd(), kReadOnly), "12");
  EXPECT_EQ(m_dialog.Take(),
            (std::vector<Notification>{{kReadOnly, EN_UPDATE, "12"}, {kReadOnly, EN_CHANGE, "12"}}));
  EXPECT_EQ(m_dialog.Send(kReadOnly, WM_GETTEXTLENGTH), 2);
  // Setting the text leaves the caret at the start.
  EXPECT_EQ(Selection(kEdit), std::make_pair(DWORD{0}, DWORD{0}));
}

TEST_F(EditTest, TypingInsertsAtTheCaretAndReplacesTheSelection) {
  Type(kEdit, "ab");
  EXPECT_EQ(Text(kEdit), "ab");
  EXPECT_EQ(Selection(kEdit), std::make_pair(DWORD{2}, DWORD{2}));
  const std::vector<Notification> typed = m_dialog.Take();
  // Each of the two keys gives an update and then a change, so the changes are at the odd indexes
  // 1 and 3.
  ASSERT_EQ(typed.size(), 4u);
  EXPECT_EQ(typed[1], (Notification{kEdit, EN_CHANGE, "a"}));
  EXPECT_EQ(typed[3], (Notification{kEdit, EN_CHANGE, "ab"}));

  // An equal start and end only place the caret. With it between a and b, X gives "aXb" and the
  // caret moves to 2; two backspaces then remove X and a, leaving "b".
  m_dialog.Send(kEdit, EM_SETSEL, 1, 1);
  Type(kEdit, "X");
  EXPECT_EQ(Text(kEdit), "aXb");
  Type(kEdit, "\b\b");
  EXPECT_EQ(Text(kEdit), "b");
  // From 0 to -1 selects the whole text, here one character. The first z replaces it and the
  // second is inserted after that.
  m_dialog.Send(kEdit, EM_SETSEL, 0, -1);
  EXPECT_EQ(Selection(kEdit), std::make_pair(DWORD{0}, DWORD{1}));
  Type(kEdit, "zz");
  EXPECT_EQ(Text(kEdit), "zz");

  // Selects the first z only. The four characters of "QTH " take its place, and the caret ends up
  // behind them at 4.
  m_dialog.Send(kEdit, EM_SETSEL, 0, 1);
  m_dialog.Send(kEdit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>("QTH "));
  EXPECT_EQ(Text(kEdit), "QTH z");
  EXPECT_EQ(Selection(kEdit), std::make_pair(DWORD{4}, DWORD{4}));
  // Clears the record, so that the empty one expected below speaks for the ignored keys alone.
  m_dialog.Take();

  // Backspace at the start and control characters change nothing.
  m_dialog.Send(kEdit, EM_SETSEL, 0, 0);
  Type(kEdit, "\b\t\r\x1b");
  EXPECT_EQ(Text(kEdit), "QTH z");
  EXPECT_TRUE(m_dialog.Take().empty());
}

TEST_F(EditTest, SelectionIsOrderedAndClamped) {
  SetWindowTextA(GetDlgItem(m_dialog.Hwnd(), kEdit), "abcdef");
  struct Case {
    LPARAM start, end;
    DWORD gotStart, gotEnd;
  };
  // The text has six characters. A reversed pair such as 4, 2 comes back as 2, 4; an end of -1
  // means the end of the text; positions past the end become 6, so 50, 60 is an empty selection
  // there.
  const Case cases[] = {{1, 3, 1, 3}, {4, 2, 2, 4}, {0, -1, 0, 6}, {2, 100, 2, 6}, {50, 60, 6, 6}};
  for (const Case& c : cases) {
    m_dialog.Send(kEdit, EM_SETSEL, static_cast<WPARAM>(c.start), c.end);
    EXPECT_EQ(Selection(kEdit), std::make_pair(c.gotStart, c.gotEnd)) << c.start << ".." << c.end;
  }
  // A start of -1 removes the selection and keeps the caret.
  m_dialog.Send(kEdit, EM_SETSEL, 1, 3);
  m_dialog.Send(kEdit, EM_SETSEL, static_cast<WPARAM>(-1), 0);
  // The two ends are compared only with each other, so the test does not fix where the caret
  // stays.
  const auto afterDeselect = Selection(kEdit);
  EXPECT_EQ(afterDeselect.first, afterDeselect.second);
}

TEST_F(EditTest, ReadOnlyRefusesTypingUntilCleared) {
  SetWindowTextA(GetDlgItem(m_dialog.Hwnd(), kReadOnly), "123");
  m_dialog.Take();
  m_dialog.Send(kReadOnly, EM_SETSEL, 3, 3);
  Type(kReadOnly, "4\b");
  EXPECT_EQ(Text(kReadOnly), "123");
  // The text check alone is not enough: if both the 4 and the backspace had been accepted, the
  // text would be "123" again. The empty record rules that out.
  EXPECT_TRUE(m_dialog.Take().empty());

  EXPECT_TRUE(m_dialog.Send(kReadOnly, EM_SETREADONLY, FALSE));
  EXPECT_EQ(GetWindowLongA(m_dialog.Item(kReadOnly), GWL_STYLE) & ES_READONLY, 0);
  // The caret is still at 3 from before, so the key is appended.
  Type(kReadOnly, "4");
  EXPECT_EQ(Text(kReadOnly), "1234");
  m_dialog.Send(kEdit, EM_SETREADONLY, TRUE);
  EXPECT_NE(GetWindowLongA(m_dialog.Item(kEdit), GWL_STYLE) & ES_READONLY, 0);
}

// The edit menu's Undo and Delete: one step of undo, a run of typing taken
// back whole, a second undo redoing it, and nothing to undo after the
// program sets the text.
TEST_F(EditTest, UndoTakesBackTheLastChangeAndClearDeletesTheSelection) {
  EXPECT_FALSE(m_dialog.Send(kEdit, EM_CANUNDO));
  EXPECT_TRUE(m_dialog.Send(kEdit, EM_UNDO));  // single-line: always
  EXPECT_EQ(Text(kEdit), "");
  // Four keys make a single undo step: one EM_UNDO empties the text, and the next undo message
  // brings all four back.
  Type(kEdit, "KO50");
  EXPECT_TRUE(m_dialog.Send(kEdit, EM_CANUNDO));
  m_dialog.Take();
  EXPECT_TRUE(m_dialog.Send(kEdit, EM_UNDO));
  EXPECT_EQ(Text(kEdit), "");
  const std::vector<Notification> undone = m_dialog.Take();
  ASSERT_FALSE(undone.empty());
  EXPECT_EQ(undone.back(), (Notification{kEdit, EN_CHANGE, ""}));
  EXPECT_TRUE(m_dialog.Send(kEdit, WM_UNDO));
  EXPECT_EQ(Text(kEdit), "KO50");

  // Selects "O5", so clearing it leaves K and the digit 0, with the caret where the selection
  // began. One undo puts both characters back.
  m_dialog.Send(kEdit, EM_SETSEL, 1, 3);
  m_dialog.Send(kEdit, WM_CLEAR);
  EXPECT_EQ(Text(kEdit), "K0");
  EXPECT_EQ(Selection(kEdit), std::make_pair(DWORD{1}, DWORD{1}));
  m_dialog.Send(kEdit, EM_UNDO);
  EXPECT_EQ(Text(kEdit), "KO50");

  SetWindowTextA(m_dialog.Item(kEdit), "JO50");
  EXPECT_FALSE(m_dialog.Send(kEdit, EM_CANUNDO));
  // Gives the buffer something to lose; after the text set above, EM_CANUNDO would be false
  // anyway.
  Type(kEdit, "A");
  m_dialog.Send(kEdit, EM_EMPTYUNDOBUFFER);
  EXPECT_FALSE(m_dialog.Send(kEdit, EM_CANUNDO));

  SetWindowTextA(m_dialog.Item(kReadOnly), "123");
  // With everything selected, a WM_CLEAR that was carried out would empty the text, so the
  // unchanged "123" shows that a read-only edit ignores it.
  m_dialog.Send(kReadOnly, EM_SETSEL, 0, -1);
  m_dialog.Send(kReadOnly, WM_CLEAR);
  EXPECT_EQ(Text(kReadOnly), "123");
}

TEST_F(EditTest, LimitStopsTypingButNotSetText) {
  EXPECT_EQ(m_dialog.Send(kEdit, EM_GETLIMITTEXT), 30000);
  m_dialog.Send(kEdit, EM_LIMITTEXT, 3);
  EXPECT_EQ(m_dialog.Send(kEdit, EM_GETLIMITTEXT), 3);
  Type(kEdit, "abcd");
  EXPECT_EQ(Text(kEdit), "abc");
  // The refused key still reports an update and a change after EN_MAXTEXT.
  const std::vector<Notification> expected = {
      {kEdit, EN_UPDATE, "a"},    {kEdit, EN_CHANGE, "a"},   {kEdit, EN_UPDATE, "ab"},
      {kEdit, EN_CHANGE, "ab"},   {kEdit, EN_UPDATE, "abc"}, {kEdit, EN_CHANGE, "abc"},
      {kEdit, EN_MAXTEXT, "abc"}, {kEdit, EN_UPDATE, "abc"}, {kEdit, EN_CHANGE, "abc"}};
  EXPECT_EQ(m_dialog.Take(), expected);

  // Eleven characters are accepted although the limit is still 3.
  SetWindowTextA(GetDlgItem(m_dialog.Hwnd(), kEdit), "longer text");
  EXPECT_EQ(Text(kEdit), "longer text");
}

#ifndef _WIN32
// The Linux code page is UTF-8: a character of several bytes comes as one
// WM_CHAR per byte and counts once, whole, for the text, the limit and the
// notifications.
TEST_F(EditTest, MultiByteCharactersAreTypedWhole) {
  // The literals are split because a hex escape takes in every hex digit that follows, so "\x915"
  // would be read as one escape. Three bytes are sent, but only two pairs of notifications are
  // expected, one pair for each character.
  Type(kEdit,
       "\xD0\x91"
       "5");
  EXPECT_EQ(Text(kEdit),
            "\xD0\x91"
            "5");
  EXPECT_EQ(m_dialog.Take(), (std::vector<Notification>{{kEdit, EN_UPDATE, "\xD0\x91"},
                                                        {kEdit, EN_CHANGE, "\xD0\x91"},
                                                        {kEdit, EN_UPDATE,
                                                         "\xD0\x91"
                                                         "5"},
                                                        {kEdit, EN_CHANGE,
                                                         "\xD0\x91"
                                                         "5"}}));
  // Stray trail bytes and a lead byte cut short leave nothing behind.
  Type(kEdit,
       "\x91\xD0"
       "a"
       "\xE2\x82");
  // The lone 0x91 is dropped. 0xD0 waits for a trail byte, is given up when "a" comes instead, and
  // "a" is kept. The last two bytes still lack a third, so they add nothing.
  EXPECT_EQ(Text(kEdit),
            "\xD0\x91"
            "5a");

  // A character that does not fit whole is refused as a key is.
  m_dialog.Send(kEdit, EM_LIMITTEXT, 4);
  m_dialog.Take();
  // The text already takes four bytes, two for its first character and one each for 5 and a, so a
  // limit of 4 leaves no room.
  Type(kEdit, "\xD0\x91");
  EXPECT_EQ(Text(kEdit),
            "\xD0\x91"
            "5a");
  const std::vector<Notification> refused = m_dialog.Take();
  ASSERT_FALSE(refused.empty());
  EXPECT_EQ(refused.front(), (Notification{kEdit, EN_MAXTEXT,
                                           "\xD0\x91"
                                           "5a"}));
}
#endif

TEST_F(EditTest, GetTextTruncatesToTheBuffer) {
  SetWindowTextA(GetDlgItem(m_dialog.Hwnd(), kEdit), "abcdef");
  // Filled with x so that a missing terminator would show. Of the four places one goes to the
  // terminator, which the returned 3 does not count.
  char buffer[4] = {'x', 'x', 'x', 'x'};
  EXPECT_EQ(GetWindowTextA(m_dialog.Item(kEdit), buffer, 4), 3);
  EXPECT_STREQ(buffer, "abc");
  // A buffer size of 0 copies nothing, while the length asked for next is still that of the whole
  // text.
  EXPECT_EQ(m_dialog.Send(kEdit, WM_GETTEXT, 0, reinterpret_cast<LPARAM>(buffer)), 0);
  EXPECT_EQ(GetWindowTextLengthA(m_dialog.Item(kEdit)), 6);
}

}  // namespace
