// CDialog: a dialog from a template, run modally by DoModal.
#pragma once

#include "platform/wnd.h"

class CDialog : public CWnd {
public:
  // Template by integer resource id (also the help id).
  CDialog(UINT templateId, CWnd* parent = nullptr);
  ~CDialog() override;

  // The modal result, or -1 when the template could not be loaded.
  virtual int DoModal();
  void EndDialog(int result);
  // Runs when the window is initialised; the base transfers the members to
  // the controls and returns TRUE (focus to the first control).
  virtual BOOL OnInitDialog();
  virtual void OnOK();
  virtual void OnCancel();

  BOOL PreTranslateMessage(MSG* msg) override;
  // TRUE while a modal run wants to go on.
  BOOL ContinueModal() const { return m_bContinueModal; }

  LPCSTR m_lpszTemplateName;                     // integer name, or null
  LPCDLGTEMPLATEA m_lpDialogTemplate = nullptr;  // a template given in memory
  // Initialisation data given directly (null: those of the template's name).
  const void* m_lpDialogInit = nullptr;
  DWORD m_nDialogInitSize = 0;
  CWnd* m_pParentWnd;
  int m_nModalResult = -1;

protected:
  const MessageMap* GetMessageMap() const override;

  // The language the template of m_lpszTemplateName is looked up in; the
  // neutral language lets the resource loader choose.
  virtual WORD GetTemplateLanguage() const;
  // The template DoModal runs: the named resource in GetTemplateLanguage(),
  // else the one given in memory; null when there is none.
  LPCDLGTEMPLATEA LoadTemplate(HINSTANCE instance) const;
  // The whole modal run from a loaded template: parent disabled, window
  // created, modal loop, window hidden and destroyed, parent re-enabled.
  int RunModalFromTemplate(LPCDLGTEMPLATEA dialogTemplate, HINSTANCE instance);
  // The owner of the modal run; PostModal undoes what PreModal did.
  virtual HWND PreModal();
  virtual void PostModal() {}
  int RunModalLoop(BOOL noIdleMessages);
  void OnHandlerException() override;

private:
  static INT_PTR CALLBACK DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

  bool m_bContinueModal = false;
  bool m_bInModalLoop = false;
};
