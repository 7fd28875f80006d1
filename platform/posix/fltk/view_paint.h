// Drawing in the look of a classic Windows dialog: its colours, 3D edges,
// check marks, radio circles, focus rectangles and texts with access keys.
#pragma once

#include <string>

namespace tarnik::fltk_view {

enum class SystemColor {
  Face,
  Shadow,
  DarkShadow,
  Highlight,
  Light,
  Window,
  Text,
  GrayText,
  Selection,
  SelectionText
};
void UseColor(SystemColor color);
// FLTK's own widgets (menus, message boxes) in the same colours.
void ApplySystemColorsToFltk();

void FillRect(int x, int y, int w, int h, SystemColor color);
// The sunken edge of edits, list boxes and check boxes (2 pixels).
void DrawSunkenEdge(int x, int y, int w, int h);
// The raised edge of buttons (2 pixels); pushed buttons show a flat shadow.
void DrawRaisedEdge(int x, int y, int w, int h);
// The etched line of group boxes.
void DrawEtchedFrame(int x, int y, int w, int h);
void DrawFocusRect(int x, int y, int w, int h);
// The side of a check box; a radio button's circle is one pixel less.
int CheckBoxSize();
void DrawCheckBox(int x, int y, bool checked, bool enabled, bool pushed);
void DrawRadioButton(int x, int y, bool checked, bool enabled, bool pushed);
void DrawDownArrow(int x, int y, int w, int h, bool enabled);

// A label as Windows shows it: '&' underlines the next character ("&&" is
// one '&') unless noPrefix. Drawn with its top at y in the current font;
// disabled text is etched.
void DrawLabel(const std::string& text, int x, int y, bool enabled, bool noPrefix);
// The label's width as drawn, in the current font.
int LabelWidth(const std::string& text, bool noPrefix);

}  // namespace tarnik::fltk_view
