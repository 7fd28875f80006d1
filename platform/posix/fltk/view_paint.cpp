/*
 * Paints the parts of dialog controls with FLTK's drawing calls, taking its colours from one table
 * in ColorOf. Frames are built from one-pixel lines by Edge, and marks and arrows are sized
 * through the screen's dpi. Label texts pass through Parse first, for drawing and measuring alike,
 * so both agree on which '&' signs disappear. The drawing functions change FLTK's current colour
 * and do not restore it, and the label functions use the current font, so the caller sets that
 * first.
 */
#include "view_paint.h"

#include "view_font.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <cmath>

namespace tarnik::fltk_view {

namespace {

struct Rgb {
  unsigned char r, g, b;
};

// The "Windows Standard" scheme of Windows 2000.
Rgb ColorOf(SystemColor color) {
  switch (color) {
    case SystemColor::Face:
      return {212, 208, 200};
    case SystemColor::Shadow:
      return {128, 128, 128};
    case SystemColor::DarkShadow:
      return {64, 64, 64};
    case SystemColor::Highlight:
      return {255, 255, 255};
    // The same as Face, so the inner light line of an edge blends into a dialog's background.
    case SystemColor::Light:
      return {212, 208, 200};
    case SystemColor::Window:
      return {255, 255, 255};
    case SystemColor::Text:
      return {0, 0, 0};
    case SystemColor::GrayText:
      return {128, 128, 128};
    case SystemColor::Selection:
      return {10, 36, 106};
    case SystemColor::SelectionText:
      return {255, 255, 255};
  }
  return {0, 0, 0};
}

// Both ends are drawn, so a line w pixels long ends at x + w - 1. FLTK takes y between the two x
// values.
void HLine(int x1, int x2, int y) { fl_xyline(x1, y, x2); }

void VLine(int x, int y1, int y2) { fl_yxline(x, y1, y2); }

// Top and left in one colour, bottom and right in another.
void Edge(int x, int y, int w, int h, SystemColor topLeft, SystemColor bottomRight) {
  // These lines stop one pixel short, leaving the top right and bottom left corners to the second
  // colour. With x = 0 and w = 10 the top line covers 0 to 8, and column 9 belongs to the right
  // side.
  UseColor(topLeft);
  HLine(x, x + w - 2, y);
  VLine(x, y, y + h - 2);
  UseColor(bottomRight);
  HLine(x, x + w - 1, y + h - 1);
  VLine(x + w - 1, y, y + h - 1);
}

// The byte length of the UTF-8 character at text[i].
std::size_t CharLength(const std::string& text, std::size_t i) {
  // Counts the lead byte and the continuation bytes (10xxxxxx) after it: 0xD0 0x96 gives 2. The
  // index must lie inside the text.
  std::size_t n = 1;
  while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) ++n;
  return n;
}

// The visible text, and where in it the underlined character is.
struct Label {
  std::string text;
  // A byte offset into the stripped text, not the source; npos when nothing is underlined.
  std::size_t accessAt = std::string::npos;
  std::size_t accessLength = 0;
};

// "&Save && E&xit" becomes "Save & Exit" with accessAt 0 and accessLength 1: the first marked
// character wins, and later markers are only removed.
Label Parse(const std::string& text, bool noPrefix) {
  Label label;
  if (noPrefix) {
    label.text = text;
    return label;
  }
  for (std::size_t i = 0; i < text.size(); ++i) {
    // An '&' at the very end has nothing to mark and stays in the text.
    if (text[i] == '&' && i + 1 < text.size()) {
      ++i;
      if (text[i] != '&' && label.accessAt == std::string::npos) {
        label.accessAt = label.text.size();
        label.accessLength = CharLength(text, i);
      }
    }
    // Adds one byte; the remaining bytes of a multi-byte character follow in the next rounds.
    label.text += text[i];
  }
  return label;
}

void DrawParsed(const Label& label, int x, int y) {
  // FLTK draws text from its baseline, while y is the top. With y = 10, a height of 13 and a
  // descent of 3, the baseline is 20 and the underline lies at 21.
  const int baseline = y + fl_height() - fl_descent();
  fl_draw(label.text.c_str(), static_cast<int>(label.text.size()), x, baseline);
  if (label.accessAt == std::string::npos) return;
  const int before = static_cast<int>(fl_width(label.text.c_str(), static_cast<int>(label.accessAt)));
  const int width =
      static_cast<int>(fl_width(label.text.c_str() + label.accessAt, static_cast<int>(label.accessLength)));
  HLine(x + before, x + before + width - 1, baseline + 1);
}

}  // namespace

void UseColor(SystemColor color) {
  const Rgb rgb = ColorOf(color);
  fl_color(rgb.r, rgb.g, rgb.b);
}

void ApplySystemColorsToFltk() {
  const Rgb face = ColorOf(SystemColor::Face);
  Fl::background(face.r, face.g, face.b);
  // This and the foreground repeat the Window and Text entries of ColorOf as literals; change them
  // together.
  Fl::background2(255, 255, 255);
  Fl::foreground(0, 0, 0);
  const Rgb selection = ColorOf(SystemColor::Selection);
  Fl::set_color(FL_SELECTION_COLOR, selection.r, selection.g, selection.b);
}

// 13 pixels at 96 dpi; at 144 dpi 19.5 rounds to 20.
int CheckBoxSize() { return Scaled(13); }

void FillRect(int x, int y, int w, int h, SystemColor color) {
  UseColor(color);
  fl_rectf(x, y, w, h);
}

void DrawSunkenEdge(int x, int y, int w, int h) {
  Edge(x, y, w, h, SystemColor::Shadow, SystemColor::Highlight);
  Edge(x + 1, y + 1, w - 2, h - 2, SystemColor::DarkShadow, SystemColor::Light);
}

void DrawRaisedEdge(int x, int y, int w, int h) {
  Edge(x, y, w, h, SystemColor::Highlight, SystemColor::DarkShadow);
  Edge(x + 1, y + 1, w - 2, h - 2, SystemColor::Light, SystemColor::Shadow);
}

void DrawEtchedFrame(int x, int y, int w, int h) {
  UseColor(SystemColor::Shadow);
  // The shadow frame is one pixel smaller each way, and the highlight is the same frame moved by
  // (1, 1). With x = 0 and w = 100 the shadow's sides are columns 0 and 98, the highlight's 1 and
  // 99.
  fl_rect(x, y, w - 1, h - 1);
  UseColor(SystemColor::Highlight);
  HLine(x + 1, x + w - 3, y + 1);
  VLine(x + 1, y + 1, y + h - 3);
  HLine(x, x + w - 1, y + h - 1);
  VLine(x + w - 1, y, y + h - 1);
}

void DrawFocusRect(int x, int y, int w, int h) {
  UseColor(SystemColor::Text);
  // Every other pixel, as Windows draws it.
  for (int i = 0; i < w; i += 2) {
    // Opposite sides are counted from opposite ends: at width 6 the top lights 0, 2, 4 and the
    // bottom 5, 3, 1.
    fl_point(x + i, y);
    fl_point(x + w - 1 - i, y + h - 1);
  }
  for (int j = 0; j < h; j += 2) {
    fl_point(x, y + h - 1 - j);
    fl_point(x + w - 1, y + j);
  }
}

void DrawCheckBox(int x, int y, bool checked, bool enabled, bool pushed) {
  const int size = CheckBoxSize();
  FillRect(x + 2, y + 2, size - 4, size - 4, enabled && !pushed ? SystemColor::Window : SystemColor::Face);
  DrawSunkenEdge(x, y, size, size);
  if (!checked) return;
  // The classic 7 x 7 check mark, each of its pixels grown with the box.
  static const char* const kMark[] = {"......#", ".....##", "#...###", "##.###.",
                                      "#####..", ".###...", "..#...."};
  // The mark fills the box less 3 pixels on each side, so a 13-pixel box has cells of exactly 1.
  // Rounding the cell borders, not their widths, lets neighbours meet without gaps: a 26-pixel box
  // gives borders 0, 3, 6, 9, 11 and so on.
  const double cell = (size - 6) / 7.0;
  const auto edge = [&](int i) { return static_cast<int>(std::lround(i * cell)); };
  UseColor(enabled ? SystemColor::Text : SystemColor::GrayText);
  for (int row = 0; row < 7; ++row)
    for (int col = 0; col < 7; ++col)
      if (kMark[row][col] == '#')
        fl_rectf(x + 3 + edge(col), y + 3 + edge(row), edge(col + 1) - edge(col), edge(row + 1) - edge(row));
}

void DrawRadioButton(int x, int y, bool checked, bool enabled, bool pushed) {
  // A circle lit from the top left: the outer ring shadow and highlight,
  // the inner ring dark shadow and light; 12 pixels on a 96 dpi screen.
  const int size = CheckBoxSize() - 1;
  // Distances are divided by this, so the ring limits below hold for a 12-pixel circle at any dpi.
  // The centre of an even size falls between pixels, 5.5 for 12.
  const double scale = size / 12.0;
  const double centre = (size - 1) / 2.0;
  for (int row = 0; row < size; ++row)
    for (int col = 0; col < size; ++col) {
      const double dx = col - centre, dy = row - centre;
      const double distance = std::sqrt(dx * dx + dy * dy) / scale;
      const bool topLeft = dx + dy < 0;
      // Pixels outside the circle keep what was there: the corner of a 12-pixel button is about
      // 7.8 from the centre. The tests run from the outside in, each relying on those before it.
      if (distance > 6.0) continue;
      if (distance > 5.0)
        UseColor(topLeft ? SystemColor::Shadow : SystemColor::Highlight);
      else if (distance > 4.0)
        UseColor(topLeft ? SystemColor::DarkShadow : SystemColor::Light);
      else if (checked && distance < 2.0)
        UseColor(enabled ? SystemColor::Text : SystemColor::GrayText);
      else
        UseColor(enabled && !pushed ? SystemColor::Window : SystemColor::Face);
      fl_point(x + col, y + row);
    }
}

void DrawDownArrow(int x, int y, int w, int h, bool enabled) {
  // A triangle 7 pixels wide and 4 high on a 96 dpi screen, centred.
  const int rows = Scaled(4);
  // Each row loses a pixel at both ends, so an odd width ends in a one-pixel tip: 4 rows are 7, 5,
  // 3 and 1 wide.
  const int width = 2 * rows - 1;
  const int left = x + (w - width) / 2;
  const int top = y + (h - rows) / 2;
  auto triangle = [&](int dx, int dy) {
    for (int row = 0; row < rows; ++row) HLine(left + dx + row, left + dx + width - 1 - row, top + dy + row);
  };
  if (!enabled) {
    // The highlight copy goes first, so that the grey one covers it except along the lower right.
    UseColor(SystemColor::Highlight);
    triangle(1, 1);
  }
  UseColor(enabled ? SystemColor::Text : SystemColor::GrayText);
  triangle(0, 0);
}

void DrawLabel(const std::string& text, int x, int y, bool enabled, bool noPrefix) {
  const Label label = Parse(text, noPrefix);
  if (!enabled) {
    UseColor(SystemColor::Highlight);
    DrawParsed(label, x + 1, y + 1);
    UseColor(SystemColor::GrayText);
  }
  // Enabled text is drawn in whatever colour the caller has set; only the disabled case chooses
  // its own.
  DrawParsed(label, x, y);
}

int LabelWidth(const std::string& text, bool noPrefix) {
  const Label label = Parse(text, noPrefix);
  // Rounded up, so a fractional width does not cut off the last pixel.
  return static_cast<int>(std::ceil(fl_width(label.text.c_str(), static_cast<int>(label.text.size()))));
}

}  // namespace tarnik::fltk_view
