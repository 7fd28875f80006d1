// The font of dialogs on screen, in place of the 8-point "MS Sans Serif" that
// the templates ask for.
#pragma once

#include "fltk_view.h"

namespace tarnik::fltk_view {

// Picks the first installed face of the preferred ones and registers it with
// FLTK (regular and bold); the display must be open.
void SelectDialogFont();
// The bold variant of the dialog font, for default menu entries.
int BoldDialogFont();
// FLTK size of the dialog face for a template font of pointSize points.
int PixelSizeFor(int pointSize);
// Windows' dialog base units of a font: the average width of the 52 Latin
// letters and the character height.
SIZE MeasureBaseUnits(int flFont, int pixelSize);
// A length in pixels of a 96 dpi screen on this screen.
int Scaled(int pixels);
// Sets the current FLTK font to a window's template font.
void UseFontOf(HFONT font);

}  // namespace tarnik::fltk_view
