// Single-line edit controls: text, selection and a blinking caret, scrolled
// so that the caret stays in view.
#include "view_control.h"
#include "view_controls.h"
#include "view_edit_menu.h"
#include "view_font.h"
#include "view_input.h"
#include "view_paint.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <algorithm>

namespace tarnik::fltk_view {

namespace {

constexpr double kBlinkSeconds = 0.53;  // Windows' caret blink time
constexpr int kMargin = 2;              // between the edge and the text

// In UTF-8 the bytes after a character's first have the form 10xxxxxx. For é, stored as C3 A9, C3
// is not a continuation and A9 is.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Mouse input never alters the text or selection here: it posts EM_SETSEL, and the result is drawn
// once the next snapshot brings it. Offsets are bytes into the real UTF-8 text and must go through
// ShownOffset before they are used on a password's stars.
class CViewEdit : public CViewControl {
public:
  using CViewControl::CViewControl;
  // The timer holds a bare pointer to this view and would fire on a deleted object.
  ~CViewEdit() override { Fl::remove_timeout(Blink, this); }

private:
  bool Framed() const { return (m_info.style & WS_BORDER) || (m_info.exStyle & WS_EX_CLIENTEDGE); }
  int Inset() const { return Framed() ? 2 : 0; }
  bool ReadOnly() const { return (m_info.style & ES_READONLY) != 0; }

  std::string Shown() const {
    if (!(m_info.style & ES_PASSWORD)) return m_info.text;
    std::string stars;
    // One star for each character, not for each byte.
    for (char c : m_info.text)
      if (!IsContinuation(c)) stars += '*';
    return stars;
  }

  // Byte offset in the shown text of a byte offset in the real one.
  std::size_t ShownOffset(std::size_t at) const {
    if (!(m_info.style & ES_PASSWORD)) return at;
    // Counts the characters that begin before the offset. In "éa", byte offset 2 lies after one
    // character, so the result is 1.
    std::size_t count = 0;
    for (std::size_t i = 0; i < at && i < m_info.text.size(); ++i)
      if (!IsContinuation(m_info.text[i])) ++count;
    return count;
  }

  // Pixels from the text's start to a byte offset in the shown text, measured in FLTK's current
  // font; callers must have set that font.
  int TextX(const std::string& shown, std::size_t at) const {
    return static_cast<int>(fl_width(shown.c_str(), static_cast<int>(std::min(at, shown.size()))));
  }

  // The character boundary nearest to x, in the real text.
  std::size_t OffsetAt(int localX) {
    // Mouse events arrive outside draw(), where another font may be current.
    UseControlFont();
    const std::string& text = m_info.text;
    const std::string shown = Shown();
    // Turns the pointer's place into a distance from the start of the unscrolled text. With an
    // inset of 2, a scaled margin of 2 and a scroll of 30, a click at 14 becomes 40.
    const int target = localX - Inset() - Scaled(kMargin) + m_nScroll;
    std::size_t best = 0;
    int bestDistance = std::abs(target);
    // Offset 0 is the first candidate, then each character boundary up to the end of the text. i
    // walks the real bytes while shownAt counts stars, advancing only at boundaries. On a tie the
    // earlier boundary stays.
    for (std::size_t i = 1, shownAt = 1; i <= text.size(); ++i) {
      if (i < text.size() && IsContinuation(text[i])) continue;
      const int distance = std::abs(TextX(shown, (m_info.style & ES_PASSWORD) ? shownAt++ : i) - target);
      if (distance < bestDistance) {
        best = i;
        bestDistance = distance;
      }
    }
    return best;
  }

  void Pressed(int localX, int) override {
    const HWND hwnd = Handle();
    if (Fl::event_clicks() > 0) {
      // A double click selects the word under the pointer.
      const std::string& text = m_info.text;
      // Only a space ends a word. In "foo bar", a click at offset 5 widens to 4 and 7, which
      // selects "bar".
      std::size_t at = OffsetAt(localX), from = at, to = at;
      while (from > 0 && text[from - 1] != ' ') --from;
      while (to < text.size() && text[to] != ' ') ++to;
      QueuePost(hwnd, EM_SETSEL, from, static_cast<LPARAM>(to));
      return;
    }
    // The anchor stays where the press was, and each drag selects from there to the pointer, in
    // either direction.
    m_nAnchor = OffsetAt(localX);
    QueuePost(hwnd, EM_SETSEL, m_nAnchor, static_cast<LPARAM>(m_nAnchor));
  }

  void Dragged(int localX, int) override {
    QueuePost(Handle(), EM_SETSEL, m_nAnchor, static_cast<LPARAM>(OffsetAt(localX)));
  }

  void ContextMenu(int windowX, int windowY) override { PopupEditMenu(Handle(), windowX, windowY); }

  static void Blink(void* data) {
    auto* edit = static_cast<CViewEdit*>(data);
    edit->m_bCaretOn = !edit->m_bCaretOn;
    edit->redraw();
    Fl::repeat_timeout(kBlinkSeconds, Blink, data);
  }

  // Runs at each draw and starts or stops the timer only when the need for it changes, so that it
  // is never added twice. The caret starts lit and is therefore visible as soon as the edit gets
  // the focus.
  void FollowBlink() {
    const bool wanted = ShowsFocus() && Enabled();
    if (wanted && !m_bBlinking) {
      m_bCaretOn = true;
      Fl::add_timeout(kBlinkSeconds, Blink, this);
    } else if (!wanted && m_bBlinking) {
      Fl::remove_timeout(Blink, this);
    }
    m_bBlinking = wanted;
  }

  void DrawControl() override {
    FollowBlink();
    const int inset = Inset();
    FillRect(x(), y(), w(), h(), Enabled() && !ReadOnly() ? SystemColor::Window : SystemColor::Face);
    if (Framed()) DrawSunkenEdge(x(), y(), w(), h());
    const int left = x() + inset + Scaled(kMargin);
    const int right = x() + w() - inset - Scaled(kMargin);
    const int textTop = y() + (h() - fl_height()) / 2;
    const std::string shown = Shown();
    const std::size_t start = ShownOffset(m_info.selectionStart);
    const std::size_t end = ShownOffset(m_info.selectionEnd);
    // Has to run before the caret is chosen, as it sets m_bCaretAtStart from the latest selection.
    FollowCaret();
    const std::size_t caret = ShownOffset(m_bCaretAtStart ? m_info.selectionStart : m_info.selectionEnd);
    // Scroll so that the caret is inside the text area.
    const int caretX = TextX(shown, caret);
    const int width = right - left;
    // Scrolls just far enough. With a width of 100 and the caret at 130, the scroll becomes 31 and
    // the caret lands on 99, the last visible pixel.
    if (caretX - m_nScroll > width - 1) m_nScroll = caretX - width + 1;
    if (caretX < m_nScroll) m_nScroll = caretX;
    const int textWidth = TextX(shown, shown.size());
    // Pulls the text back after it has become shorter, so no needless gap stays at the right. A
    // text narrower than the area has scroll 0.
    m_nScroll = std::max(0, std::min(m_nScroll, std::max(0, textWidth - width + 1)));

    fl_push_clip(x() + inset, y() + inset, w() - 2 * inset, h() - 2 * inset);
    const int baseline = textTop + fl_height() - fl_descent();
    UseColor(Enabled() ? SystemColor::Text : SystemColor::GrayText);
    // The whole text is drawn in the normal colour first; the selected part is then painted over
    // it at the same baseline.
    fl_draw(shown.c_str(), static_cast<int>(shown.size()), left - m_nScroll, baseline);
    if (ShowsFocus() && start != end) {
      const int from = left - m_nScroll + TextX(shown, start);
      const int to = left - m_nScroll + TextX(shown, end);
      FillRect(from, textTop, to - from, fl_height(), SystemColor::Selection);
      UseColor(SystemColor::SelectionText);
      fl_draw(shown.c_str() + start, static_cast<int>(end - start), from, baseline);
    }
    if (ShowsFocus() && m_bCaretOn && Enabled()) {
      UseColor(SystemColor::Text);
      fl_yxline(left - m_nScroll + caretX, textTop, textTop + fl_height() - 1);
    }
    fl_pop_clip();
  }

  // The snapshot gives the selection's start and end but not which of them
  // is the caret: it is the end that moved last.
  void FollowCaret() {
    // From 3..3 to 3..5 the end moved, so the caret is at 5; from there to 1..5 the start moved,
    // so it is at 1. If both moved, the end is taken; if neither did, the earlier answer holds.
    const bool startMoved = m_info.selectionStart != m_nLastStart;
    const bool endMoved = m_info.selectionEnd != m_nLastEnd;
    if (startMoved != endMoved)
      m_bCaretAtStart = startMoved;
    else if (startMoved)
      m_bCaretAtStart = false;
    m_nLastStart = m_info.selectionStart;
    m_nLastEnd = m_info.selectionEnd;
  }

  std::size_t m_nAnchor = 0;
  DWORD m_nLastStart = 0;
  DWORD m_nLastEnd = 0;
  bool m_bCaretAtStart = false;
  // Pixels of text hidden to the left of the text area.
  int m_nScroll = 0;
  bool m_bCaretOn = true;
  bool m_bBlinking = false;
};

}  // namespace

std::unique_ptr<CViewControl> MakeEditView(const PosixWindowInfo& info) {
  return std::make_unique<CViewEdit>(info);
}

}  // namespace tarnik::fltk_view
