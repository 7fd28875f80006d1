// The native window front end: draws the window manager's windows with FLTK
// and turns what the user does into Win32 messages for them. The window
// manager stays the owner of every text, check state and focus; the view
// only reads snapshots and posts input.
#pragma once

#include "windows.h"

#include <memory>
#include <string>

namespace tarnik::fltk_view {

struct CViewState;

struct FltkViewOptions {
  // For tests and measurements: when set, the view writes what is on
  // screen to this file whenever it changes (view_dump.h gives the format).
  // The program takes it from the environment variable TARNIK_VIEW_DUMP.
  std::string dumpPath;
};

// The installed view. Install opens the display and installs the view's
// hooks into the window manager (fonts, message wait, change listener,
// message boxes); call it on the window thread before the first dialog is
// created. Destroying the object removes the hooks and the windows on
// screen, and the window manager is headless again. One at a time.
class CFltkView {
public:
  // Nullptr, with the reason in error, when there is no display.
  static std::unique_ptr<CFltkView> Install(const FltkViewOptions& options, std::string* error);
  ~CFltkView();
  CFltkView(const CFltkView&) = delete;
  CFltkView& operator=(const CFltkView&) = delete;

private:
  CFltkView();

  std::unique_ptr<CViewState> m_state;
  int m_nChangeListener = 0;
};

// Brings every window on screen up to date with the window manager and draws
// it now.
void RefreshFltkView();

// The font that dialogs are drawn in, and the dialog base units it gives.
struct FltkViewFont {
  std::string face;   // the fontconfig family actually used
  int flFont = 0;     // FLTK font number
  double dpi = 0;     // the screen's, which the size follows
  int pixelSize = 0;  // FLTK font size
  SIZE baseUnits = {0, 0};
};
FltkViewFont DialogFont();

// A control's rectangle on screen, in its dialog window's client area.
bool ControlBox(HWND control, RECT* box);
// A control's text as drawn (a drop-down's closed field may shorten it).
std::string ShownText(HWND control);
// The open list of a drop-down, in screen pixels; false while it is closed.
bool DropListBox(HWND combo, RECT* box);

}  // namespace tarnik::fltk_view
