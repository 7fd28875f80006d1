// Static controls: texts, left, centred or right, wrapped at word breaks as
// Windows wraps them, and icons.
#include "view_controls.h"
#include "view_paint.h"

#include <FL/Fl_RGB_Image.H>
#include <FL/fl_draw.H>

#include <vector>

namespace tarnik::fltk_view {

namespace {

// The lines of a text wrapped to width: at spaces, or inside a word that is
// wider than a line on its own.
std::vector<std::string> WrapLines(const std::string& text, int width, bool noPrefix) {
  // Words are gathered greedily, with LabelWidth measuring each candidate as it will be drawn, so
  // '&' marks do not count as width.
  std::vector<std::string> lines;
  std::string line;
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t end = text.find(' ', i);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(i, end - i);
    const std::string candidate = line.empty() ? word : line + " " + word;
    // A first word is taken without measuring, so no empty line is pushed ahead of it.
    if (line.empty() || LabelWidth(candidate, noPrefix) <= width) {
      line = candidate;
    } else {
      lines.push_back(line);
      line = word;
    }
    // Steps over one space only, so a second space gives an empty word and "a  b" keeps both of
    // its spaces.
    i = end + 1;
  }
  // The last line is still pending here. An empty text also ends up as one empty line.
  lines.push_back(line);
  return lines;
}

class CViewStatic : public CViewControl {
public:
  using CViewControl::CViewControl;

  bool TransparentToMouse() const override { return true; }

private:
  // The type is a number in the low style bits, not a set of flags: SS_ICON is 3, which includes
  // the bits of SS_CENTER (1) and SS_RIGHT (2). Mask first, then compare for equality.
  DWORD Type() const { return m_info.style & SS_TYPEMASK; }

  void DrawControl() override {
    FillRect(x(), y(), w(), h(), SystemColor::Face);
    if (Type() == SS_ICON) {
      DrawIcon();
      return;
    }
    const bool noPrefix = (m_info.style & SS_NOPREFIX) != 0;
    // Other text types stay on one line and start at the left edge.
    const bool wraps = Type() == SS_LEFT || Type() == SS_CENTER || Type() == SS_RIGHT;
    const std::vector<std::string> lines =
        wraps ? WrapLines(m_info.text, w(), noPrefix) : std::vector<std::string>{m_info.text};
    int top = y();
    for (const std::string& line : lines) {
      const int width = LabelWidth(line, noPrefix);
      int left = x();
      if (Type() == SS_CENTER)
        left = x() + (w() - width) / 2;
      else if (Type() == SS_RIGHT)
        left = x() + w() - width;
      UseColor(SystemColor::Text);
      DrawLabel(line, left, top, Enabled(), noPrefix);
      top += fl_height();
    }
  }

  void DrawIcon() {
    const PosixIconImage* image = PosixGetIconImage(m_info.icon, w());
    if (!image) return;
    // Fl_RGB_Image keeps a pointer to the pixels instead of copying them, so the source image must
    // outlive it. It is rebuilt only when the lookup gives another image.
    if (!m_image || m_pImageSource != image) {
      m_image = std::make_unique<Fl_RGB_Image>(image->rgba.data(), image->width, image->height, 4);
      m_pImageSource = image;
    }
    m_image->draw(x(), y());
  }

  std::unique_ptr<Fl_RGB_Image> m_image;
  const PosixIconImage* m_pImageSource = nullptr;
};

}  // namespace

std::unique_ptr<CViewControl> MakeStaticView(const PosixWindowInfo& info) {
  return std::make_unique<CViewStatic>(info);
}

}  // namespace tarnik::fltk_view
