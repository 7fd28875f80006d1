/*
 * Builds dialog-initialisation records byte by byte and runs them against a dialog made from an
 * in-memory template. The records go in either directly through ExecuteLangDlgInit on the shown
 * dialog, or through the dialog's data members before it opens, so that OnInitDialog runs them.
 * Results are read from a control that records the add-string messages it receives, from the item
 * counts of two combo boxes, and from an edit that counts initial updates. A successful run ends
 * with one such update; a failed one sends none, and makes the dialog itself fail when it happens
 * in OnInitDialog.
 */
#include "settings/lang_dialog.h"

#include "platform/controls.h"
#include "platform/ddx.h"

#include "counting_edit.h"
#include "dialog_template.h"
#include "test_app.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int kCombo = 10;
constexpr int kComboEx = 11;
constexpr int kRecorder = 12;
constexpr int kEdit = 13;
// These three are numbers as they stand in the records, not the messages that arrive: the recorder
// is expected to get 0x0401 as LB_ADDSTRING, and the combo boxes gain an item from the other two.
constexpr WORD kOldComboAdd = 0x0403;
constexpr WORD kOldListAdd = 0x0401;
constexpr WORD kComboExInsert = 0x1234;

// Records the add-string messages it gets; rejects the text "reject".
class RecordingControl : public CStatic {
public:
  // The two handlers differ only in their prefix, so the recorded text also tells which message
  // arrived.
  LRESULT OnListAdd(WPARAM, LPARAM text) { return Record("list ", text); }
  LRESULT OnComboAdd(WPARAM, LPARAM text) { return Record("combo ", text); }
  std::vector<std::string> m_received;

protected:
  LRESULT Record(const char* kind, LPARAM text) {
    const std::string item = TextOf(text);
    // Recorded before the verdict, so a rejected text still shows up in the list.
    m_received.push_back(kind + item);
    // A negative result is how a list or combo box reports that an item was not added.
    return item == "reject" ? -1 : 0;
  }
  // A Unicode window gets a text parameter as UTF-16 on Windows (the system
  // converts an ANSI sender's), as UTF-8 on Linux.
  static std::string TextOf(LPARAM text) {
#ifdef _WIN32
    const auto* const wide = reinterpret_cast<const wchar_t*>(text);
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    // The size counts the terminator. At least one byte is kept even when the conversion fails, so
    // that taking one off below cannot go under zero.
    std::string item(static_cast<std::size_t>(size > 0 ? size : 1), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide, -1, item.data(), size, nullptr, nullptr);
    item.resize(item.size() - 1);
    return item;
#else
    return reinterpret_cast<const char*>(text);
#endif
  }
  const MessageMap* GetMessageMap() const override {
    // Messages without an entry here go on to the map of CStatic.
    static const MessageMap map{CStatic::GetMessageMap(),
                                {
                                    MapMessage(LB_ADDSTRING, &RecordingControl::OnListAdd),
                                    MapMessage(CB_ADDSTRING, &RecordingControl::OnComboAdd),
                                }};
    return &map;
  }
};

// Dialog-initialisation records, byte by byte.
class Records {
public:
  Records& Add(WORD id, WORD message, const std::string& text) {
    Word(id);
    Word(message);
    // The length counts the terminator: "None" gives 5, and the whole record takes 8 + 5 = 13
    // bytes.
    const auto length = static_cast<DWORD>(text.size() + 1);
    Word(static_cast<WORD>(length & 0xFFFF));
    Word(static_cast<WORD>(length >> 16));
    m_bytes.insert(m_bytes.end(), text.begin(), text.end());
    m_bytes.push_back(0);
    return *this;
  }
  // A zero where the next control id would stand ends the records.
  Records& End() {
    Word(0);
    return *this;
  }
  // The reference and pointers taken from it last only until the next Add or End, which may move
  // the bytes.
  const std::vector<BYTE>& Bytes() const { return m_bytes; }

private:
  void Word(WORD value) {
    m_bytes.push_back(static_cast<BYTE>(value & 0xFF));
    m_bytes.push_back(static_cast<BYTE>(value >> 8));
  }
  std::vector<BYTE> m_bytes;
};

DialogTemplate InitTemplate() {
  DialogTemplate dialog(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, "Init", 200, 120);
  dialog.Add(kComboBoxClass, kCombo, kChild | CBS_DROPDOWNLIST | WS_VSCROLL)
      .Add("ComboBoxEx32", kComboEx, kChild | CBS_DROPDOWNLIST)
      .Add(kStaticClass, kRecorder, kChild)
      .Add(kEditClass, kEdit, kChild | WS_BORDER);
  return dialog;
}

class InitDialog : public CLangDialog {
public:
  // No resource id is given; the template comes from memory instead.
  explicit InitDialog(const DialogTemplate& dialogTemplate) : CLangDialog(0) {
    m_lpDialogTemplate = dialogTemplate.Get();
  }
  // Bound before the records run, so that they reach these objects.
  BOOL OnInitDialog() override {
    m_Recorder.SubclassDlgItem(kRecorder, this);
    m_Edit.SubclassDlgItem(kEdit, this);
    return CLangDialog::OnInitDialog();
  }
  // Names the same two controls as OnInitDialog, so a change to one list belongs in the other.
  void DoDataExchange(CDataExchange* dx) override {
    DDX_Control(dx, kRecorder, m_Recorder);
    DDX_Control(dx, kEdit, m_Edit);
  }
  // The extended combo box answers CB_GETCOUNT as well, so this serves both.
  int Count(int id) const { return static_cast<int>(SendDlgItemMessage(id, CB_GETCOUNT)); }

  RecordingControl m_Recorder;
  CountingEdit m_Edit;
};

class LangDlgInitTest : public testing::Test {
protected:
  static void SetUpTestSuite() {
#ifdef _WIN32
    // On Windows the ComboBoxEx32 class must be registered before a template can create such a
    // control; otherwise the dialog would not open.
    INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX), ICC_USEREX_CLASSES};
    ::InitCommonControlsEx(&classes);
#endif
  }
  // Runs check on the shown dialog, which the test then ends.
  int Run(InitDialog& dialog, const std::function<void(InitDialog&)>& check) {
    return RunModal(dialog, [&](CDialog& shown) {
      // The cast holds because the dialog shown is the InitDialog passed in.
      check(static_cast<InitDialog&>(shown));
      shown.EndDialog(IDOK);
    });
  }
  const DialogTemplate m_template = InitTemplate();
};

}  // namespace

TEST_F(LangDlgInitTest, RecordsReachTheirControlsAndUnknownOnesAreSkipped) {
  Records records;
  // The unknown message 0x7777 and the missing control 999 are passed over without making the run
  // fail, and the records after them still take effect.
  records.Add(kCombo, kOldComboAdd, "None")
      .Add(kRecorder, kOldListAdd, "old list")
      .Add(kRecorder, LB_ADDSTRING, "list")
      .Add(kRecorder, 0x7777, "skipped")
      .Add(kRecorder, CB_ADDSTRING, "combo")
      .Add(999, CB_ADDSTRING, "nobody")
      .Add(kComboEx, kComboExInsert, "extended")
      .End();
  InitDialog dialog(m_template);
  Run(dialog, [&](InitDialog& shown) {
    // The dialog has already had an update from its own OnInitDialog, so the difference is checked
    // and not the total.
    const int updatesBefore = shown.m_Edit.m_nInitialUpdates;
    EXPECT_TRUE(shown.ExecuteLangDlgInit(records.Bytes().data(), records.Bytes().size()));
    EXPECT_EQ(shown.m_Recorder.m_received,
              (std::vector<std::string>{"list old list", "list list", "combo combo"}));
    EXPECT_EQ(shown.Count(kCombo), 1);
    EXPECT_EQ(shown.Count(kComboEx), 1);
    EXPECT_EQ(shown.m_Edit.m_nInitialUpdates, updatesBefore + 1);
  });
}

TEST_F(LangDlgInitTest, ARejectedItemStopsTheRecords) {
  Records records;
  // The first record keeps its effect: a rejection stops the run but undoes nothing.
  records.Add(kRecorder, CB_ADDSTRING, "first")
      .Add(kRecorder, CB_ADDSTRING, "reject")
      .Add(kCombo, CB_ADDSTRING, "never")
      .End();
  InitDialog dialog(m_template);
  Run(dialog, [&](InitDialog& shown) {
    const int updatesBefore = shown.m_Edit.m_nInitialUpdates;
    EXPECT_FALSE(shown.ExecuteLangDlgInit(records.Bytes().data(), records.Bytes().size()));
    EXPECT_EQ(shown.m_Recorder.m_received, (std::vector<std::string>{"combo first", "combo reject"}));
    // The combo box comes after the rejected record and must stay empty.
    EXPECT_EQ(shown.Count(kCombo), 0);
    EXPECT_EQ(shown.m_Edit.m_nInitialUpdates, updatesBefore);
  });
}

TEST_F(LangDlgInitTest, CutRecordsAreRefusedWithoutReadingPastTheirEnd) {
  Records records;
  records.Add(kRecorder, CB_ADDSTRING, "first").Add(kRecorder, CB_ADDSTRING, "second").End();
  const std::vector<BYTE>& whole = records.Bytes();
  // An 8-byte header plus "first" and its terminator, 14 bytes.
  const std::size_t secondRecord = 8 + 6;
  struct Case {
    std::size_t size;
    BOOL expected;
  };
  // The sizes are 17, 24, 14, 30 and 31 bytes. A cut is accepted only on a record boundary or
  // after the full marker; a single left-over byte is enough for a refusal.
  const Case cases[] = {
      {secondRecord + 3, FALSE},      // inside the second header
      {secondRecord + 8 + 2, FALSE},  // inside the second text
      {secondRecord, TRUE},           // ends after a whole record, without its end marker
      {whole.size() - 1, FALSE},      // half an end marker
      {whole.size(), TRUE},
  };
  InitDialog dialog(m_template);
  Run(dialog, [&](InitDialog& shown) {
    for (const Case& c : cases) {
      // Exactly the bytes of the cut, so that reading past them shows.
      const std::vector<BYTE> cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(c.size));
      EXPECT_EQ(shown.ExecuteLangDlgInit(cut.data(), cut.size()), c.expected) << c.size;
    }
  });
}

TEST_F(LangDlgInitTest, OnInitDialogRunsDataGivenDirectly) {
  Records good;
  good.Add(kCombo, kOldComboAdd, "None").Add(kCombo, kOldComboAdd, "Com1").End();
  Records rejected;
  rejected.Add(kRecorder, CB_ADDSTRING, "reject").End();

  InitDialog filled(m_template);
  // The dialog gets a pointer and a size, so the records must be complete by now and outlive the
  // modal run.
  filled.m_lpDialogInit = good.Bytes().data();
  filled.m_nDialogInitSize = static_cast<DWORD>(good.Bytes().size());
  EXPECT_EQ(Run(filled,
                [](InitDialog& shown) {
                  EXPECT_EQ(shown.Count(kCombo), 2);
                  // One update only: the records had already run when the check saw the dialog.
                  EXPECT_EQ(shown.m_Edit.m_nInitialUpdates, 1);
                }),
            IDOK);

  // The same route with a rejected record: OnInitDialog fails, so DoModal is called without a
  // callback and must return -1 before the modal loop starts.
  InitDialog failing(m_template);
  failing.m_lpDialogInit = rejected.Bytes().data();
  failing.m_nDialogInitSize = static_cast<DWORD>(rejected.Bytes().size());
  const int idleBefore = App().m_nIdleCalls;
  EXPECT_EQ(failing.DoModal(), -1);
  EXPECT_EQ(App().m_nIdleCalls, idleBefore);
}

TEST_F(LangDlgInitTest, NoDataStillSendsTheInitialUpdate) {
  InitDialog dialog(m_template);
  Run(dialog, [](InitDialog& shown) {
    // The template has no initialisation data of its own name.
    EXPECT_EQ(shown.m_Edit.m_nInitialUpdates, 1);
    // No data counts as success, not as a cut record.
    EXPECT_TRUE(shown.ExecuteLangDlgInit(nullptr, 0));
    // The cast makes the null an LPCSTR and so picks the overload with a single argument.
    EXPECT_TRUE(shown.ExecuteLangDlgInit(static_cast<LPCSTR>(nullptr)));
    // One update from OnInitDialog and one from each of the two calls above.
    EXPECT_EQ(shown.m_Edit.m_nInitialUpdates, 3);
  });
}
