// The native window front end: draws the window manager's windows with FLTK
// and turns what the user does into Win32 messages for them. The window
// manager stays the owner of every text, check state and focus; the view
// only reads snapshots and posts input.
#pragma once

#include "windows.h"

#include <string>

namespace fltk_view {

// Opens the display and installs the view's hooks (fonts, message wait,
// change listener, message boxes). Call it on the window thread before the
// first dialog is created. False, with the reason in error, when there is no
// display.
bool InstallFltkView(std::string* error);

// Brings every window on screen up to date with the window manager and draws
// it now.
void RefreshFltkView();

// The font that dialogs are drawn in, and the dialog base units it gives.
struct FltkViewFont {
    std::string face;   // the fontconfig family actually used
    int flFont = 0;     // FLTK font number
    int pixelSize = 0;  // FLTK font size
    SIZE baseUnits = {0, 0};
};
FltkViewFont DialogFont();

// A control's rectangle on screen, in its dialog window's client area.
bool ControlBox(HWND control, RECT* box);

}  // namespace fltk_view
