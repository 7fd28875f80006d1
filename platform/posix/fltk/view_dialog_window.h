// A top-level window of the window manager (a dialog) on screen, with a
// view for each of its controls.
#pragma once

#include "view_control.h"

#include <FL/Fl_Double_Window.H>
#include <FL/Fl_RGB_Image.H>

#include <map>
#include <memory>
#include <vector>

namespace tarnik::fltk_view {

class CViewDialogWindow : public Fl_Double_Window {
public:
  explicit CViewDialogWindow(const PosixWindowInfo& info);
  ~CViewDialogWindow() override;

  HWND Handle() const { return m_info.hwnd; }
  // Takes the window manager's state of the window and its controls.
  void Synchronise();
  CViewControl* ControlView(HWND control) const;
  // Hides it for good: its window is gone.
  void Close();

private:
  int handle(int event) override;
  void flush() override;
  void resize(int x, int y, int w, int h) override;

  void SynchroniseControls(bool active);
  void SynchroniseShown();
  void SetIcons();
  void HideBySelf();
  bool HandleKey(int event);
  bool HandleEditShortcut(int key);
  bool OpenEditMenuByKey();
  void BringModalToFront();
  static void CloseRequested(Fl_Widget* widget, void*);

  PosixWindowInfo m_info;
  // Views in the order of the window manager's children; FLTK's group owns
  // them, drawn last to first so that the first child is on top.
  std::vector<std::pair<HWND, CViewControl*>> m_controls;
  std::vector<std::unique_ptr<Fl_RGB_Image>> m_icons;
  HICON m_hShownIcon = nullptr;
  bool m_bKeyboard = true;  // the window has the keyboard of the display
  bool m_bPainted = false;
  bool m_bIconic = false;          // minimised on screen
  bool m_bLayerMinimised = false;  // as the window manager last said
  bool m_bHidingBySelf = false;
  RECT m_lastRect = {};  // the window manager's, as last seen
};

}  // namespace tarnik::fltk_view
