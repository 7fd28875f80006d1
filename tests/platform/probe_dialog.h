// A dialog made up for the tests: an edit, a radio pair, a check box and a
// combo box bound by data exchange, and handlers that count what reaches them.
#pragma once

#include "counting_edit.h"
#include "platform/controls.h"
#include "platform/ddx.h"
#include "platform/dialog.h"
#include "platform/paint_dc.h"

#include "dialog_template.h"

#include <vector>

// Builds a dialog template in memory and a CDialog class over it whose handlers record what
// reaches them in public counters and vectors, for a test to read. The ids tie the two together:
// the template creates the controls under them, and data exchange and the message map find the
// controls by them. The two radio ids must stay adjacent, because one range entry maps the clicks
// of both.
enum ProbeId : int {
  kProbeEdit = 100,
  kProbeFirstRadio = 101,
  kProbeSecondRadio = 102,
  kProbeGroupEnd = 103,
  kProbeCheck = 104,
  kProbeCombo = 105,
};

inline DialogTemplate ProbeTemplate(DWORD extraStyle = 0) {
  DialogTemplate dialog(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | extraStyle, "Probe");
  // WS_GROUP on the first radio button opens the group, and WS_GROUP on the edit after the second
  // one ends it, so the automatic buttons clear only each other.
  dialog.Add(kEditClass, kProbeEdit, kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL)
      .Add(kButtonClass, kProbeFirstRadio, kChild | WS_GROUP | BS_AUTORADIOBUTTON, "East")
      .Add(kButtonClass, kProbeSecondRadio, kChild | BS_AUTORADIOBUTTON, "West")
      .Add(kEditClass, kProbeGroupEnd, kChild | WS_GROUP | WS_BORDER)
      .Add(kButtonClass, kProbeCheck, kChild | BS_AUTOCHECKBOX | WS_TABSTOP, "Check")
      .Add(kComboBoxClass, kProbeCombo, kChild | CBS_DROPDOWNLIST | WS_VSCROLL)
      .Add(kButtonClass, IDOK, kChild | BS_DEFPUSHBUTTON | WS_TABSTOP, "OK")
      .Add(kButtonClass, IDCANCEL, kChild | BS_PUSHBUTTON | WS_TABSTOP, "Cancel");
  return dialog;
}

class ProbeDialog : public CDialog {
public:
  // Template id 0 goes to the base, and the template in memory takes its place. The pointer leads
  // into the builder's own storage, so dialogTemplate must stay alive and unchanged until the
  // window is created.
  explicit ProbeDialog(const DialogTemplate& dialogTemplate, CWnd* parent = nullptr) : CDialog(0, parent) {
    m_lpDialogTemplate = dialogTemplate.Get();
  }

  BOOL OnInitDialog() override {
    ++m_nInitCalls;
    // Filled by control id, which does not need m_Combo to be attached, and before the base class
    // initialises.
    for (const char* item : {"None", "Com1", "Com2"}) {
      SendDlgItemMessage(kProbeCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    }
    const BOOL result = CDialog::OnInitDialog();
    if (m_bFailInit) EndDialog(-1);
    return result;
  }

  void DoDataExchange(CDataExchange* dx) override {
    DDX_Control(dx, kProbeEdit, m_Edit);
    DDX_Control(dx, kProbeCombo, m_Combo);
    // The flag is set when data moves from the controls to the members, so exchanges that fill the
    // controls are not counted.
    if (dx->m_bSaveAndValidate) ++m_nSaves;
  }

  void OnChangeEdit() { ++m_nEditChanges; }
  void OnRadio() { ++m_nRadioClicks; }
  void OnSysCommand(UINT id, LPARAM lParam) {
    m_sysCommands.push_back(id);
    CDialog::OnSysCommand(id, lParam);
  }
  void OnTimer(UINT_PTR id) {
    ++m_nTicks;
    CDialog::OnTimer(id);
  }
  void OnPaint() {
    // Constructing the CPaintDC begins the paint, which validates the window; without it WM_PAINT
    // would keep coming.
    CPaintDC dc(this);
    m_paintedWithDc.push_back(dc.GetSafeHdc() != nullptr);
  }
  LRESULT OnEnterIdle(WPARAM, LPARAM lParam) {
    // lParam carries the handle of the dialog or menu owner that went idle.
    m_enterIdleFrom.push_back(reinterpret_cast<HWND>(lParam));
    return 0;
  }

  CountingEdit m_Edit;
  CComboBox m_Combo;
  int m_nSaves = 0;  // data exchanges from the controls

  bool m_bFailInit = false;
  int m_nInitCalls = 0;
  int m_nEditChanges = 0;
  int m_nRadioClicks = 0;
  int m_nTicks = 0;
  std::vector<UINT> m_sysCommands;
  std::vector<HWND> m_enterIdleFrom;
  std::vector<bool> m_paintedWithDc;

protected:
  const MessageMap* GetMessageMap() const override {
    static const MessageMap map{
        CDialog::GetMessageMap(),
        {
            MapSysCommand(&ProbeDialog::OnSysCommand),
            MapTimer(&ProbeDialog::OnTimer),
            MapPaint(&ProbeDialog::OnPaint),
            MapNotify(EN_CHANGE, kProbeEdit, &ProbeDialog::OnChangeEdit),
            MapNotifyRange(BN_CLICKED, kProbeFirstRadio, kProbeSecondRadio, &ProbeDialog::OnRadio),
            MapMessage(WM_ENTERIDLE, &ProbeDialog::OnEnterIdle),
        }};
    return &map;
  }
};

inline HWND Item(const CWnd& dialog, int id) { return ::GetDlgItem(dialog.m_hWnd, id); }
