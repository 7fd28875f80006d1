// One child control of a dialog on screen. It draws the window manager's
// last snapshot of the control and turns mouse input on it into messages.
#pragma once

#include "posix_frontend.h"

#include <FL/Fl_Widget.H>

#include <memory>
#include <string>

namespace tarnik::fltk_view {

class CViewControl : public Fl_Widget {
public:
  explicit CViewControl(const PosixWindowInfo& info);

  HWND Handle() const { return m_info.hwnd; }
  const PosixWindowInfo& Info() const { return m_info; }
  // A new snapshot; redraws when it differs from the last one.
  void Update(const PosixWindowInfo& info, bool windowActive);

  // The text as drawn, where the control shortens it.
  virtual std::string ShownText() const { return m_info.text; }
  // The open list of a drop-down, in screen pixels.
  virtual bool OpenListBox(RECT*) const { return false; }

  // Controls that let clicks through to the dialog (labels, group boxes).
  virtual bool TransparentToMouse() const { return false; }

protected:
  int handle(int event) override;
  void draw() override;
  virtual void DrawControl() = 0;
  // The left-button press on the control, after WM_LBUTTONDOWN is queued.
  virtual void Pressed(int, int) {}
  virtual void Dragged(int, int) {}
  // The right button's release on the control, after WM_RBUTTONUP is
  // queued: where Windows sends WM_CONTEXTMENU.
  virtual void ContextMenu(int, int) {}
  // After a new snapshot has been taken.
  virtual void Updated() {}

  bool Enabled() const { return m_info.enabled; }
  // Focused, in the window that has the keyboard.
  bool ShowsFocus() const { return m_info.focused && m_bWindowActive; }
  void UseControlFont() const;

  PosixWindowInfo m_info;
  bool m_bWindowActive = false;
};

std::unique_ptr<CViewControl> MakeControlView(const PosixWindowInfo& info);

}  // namespace tarnik::fltk_view
