// Buttons: push buttons, check boxes, radio buttons and group boxes.
#include "view_controls.h"
#include "view_font.h"
#include "view_paint.h"

#include <FL/fl_draw.H>

namespace tarnik::fltk_view {

namespace {

// This bit lies outside BS_TYPEMASK, so Type() drops it and DrawCheck tests the style for it
// separately.
constexpr DWORD kLeftText = BS_LEFTTEXT;

// Draws one button purely from m_info, choosing the look by button type at each draw; it keeps no
// state of its own.
class CViewButton : public CViewControl {
public:
  using CViewControl::CViewControl;

  bool TransparentToMouse() const override { return Type() == BS_GROUPBOX; }

private:
  // The type is a number in the low bits, not a set of flags: BS_AUTORADIOBUTTON is 9 and shares a
  // bit with BS_DEFPUSHBUTTON, 1. Compare the masked value whole.
  DWORD Type() const { return m_info.style & BS_TYPEMASK; }

  void DrawControl() override {
    switch (Type()) {
      case BS_CHECKBOX:
      case BS_AUTOCHECKBOX:
      case BS_3STATE:
      case BS_AUTO3STATE:
      case BS_RADIOBUTTON:
      case BS_AUTORADIOBUTTON:
        DrawCheck();
        break;
      case BS_GROUPBOX:
        DrawGroup();
        break;
      // Types without a case of their own, BS_OWNERDRAW among them, also end up as push buttons.
      default:
        DrawPush();
        break;
    }
  }

  void DrawPush() {
    FillRect(x(), y(), w(), h(), SystemColor::Face);
    const bool isDefault = Type() == BS_DEFPUSHBUTTON;
    int bx = x(), by = y(), bw = w(), bh = h();
    if (isDefault) {
      UseColor(SystemColor::Text);
      fl_rect(bx, by, bw, bh);
      // Moves the edge inside the default button's outline: a 75 x 23 button keeps 73 x 21 for it.
      ++bx, ++by, bw -= 2, bh -= 2;
    }
    const bool pushed = m_info.pushed;
    if (pushed) {
      UseColor(SystemColor::Shadow);
      fl_rect(bx, by, bw, bh);
    } else {
      DrawRaisedEdge(bx, by, bw, bh);
    }
    // The label moves one pixel right and down while the button is held.
    const int shift = pushed ? 1 : 0;
    const int textWidth = LabelWidth(m_info.text, false);
    const int tx = x() + (w() - textWidth) / 2 + shift;
    const int ty = y() + (h() - fl_height()) / 2 + shift;
    UseColor(SystemColor::Text);
    DrawLabel(m_info.text, tx, ty, Enabled(), false);
    if (ShowsFocus()) DrawFocusRect(bx + 3, by + 3, bw - 6, bh - 6);
  }

  void DrawCheck() {
    FillRect(x(), y(), w(), h(), SystemColor::Face);
    const bool radio = Type() == BS_RADIOBUTTON || Type() == BS_AUTORADIOBUTTON;
    const bool leftText = (m_info.style & kLeftText) != 0;
    const int boxSize = CheckBoxSize();
    const int boxX = leftText ? x() + w() - boxSize : x();
    // The added one gives an odd spare pixel to the space above: a 13 pixel box in a height of 16
    // starts at 2, not 1.
    const int boxY = y() + (h() - boxSize + 1) / 2;
    const bool checked = m_info.checkState != BST_UNCHECKED;
    if (radio)
      DrawRadioButton(boxX, boxY, checked, Enabled(), m_info.pushed);
    else
      DrawCheckBox(boxX, boxY, checked, Enabled(), m_info.pushed);
    const int textWidth = LabelWidth(m_info.text, false);
    // With left text the label starts at the left edge and the box sits at the right one.
    const int tx = leftText ? x() : x() + Scaled(kCheckTextOffset);
    const int ty = y() + (h() - fl_height()) / 2;
    UseColor(SystemColor::Text);
    DrawLabel(m_info.text, tx, ty, Enabled(), false);
    // Without the text check, an empty label would get a focus rectangle two pixels wide.
    if (ShowsFocus() && !m_info.text.empty()) DrawFocusRect(tx - 1, ty, textWidth + 2, fl_height());
  }

  void DrawGroup() {
    // Only the frame and caption: the controls inside draw themselves.
    const int top = y() + fl_height() / 2;
    // The frame starts at half the caption's height and is shortened by as much, so its bottom
    // stays on the control's edge: with a 16 pixel font and a height of 100, it starts at 8 and is
    // 92 high.
    DrawEtchedFrame(x(), top, w(), h() - (top - y()));
    if (m_info.text.empty()) return;
    const int tx = x() + Scaled(kGroupCaptionOffset);
    // Clears a gap in the top line, one pixel wider than the caption on each side. It must come
    // after the frame and before the label.
    FillRect(tx - 1, y(), LabelWidth(m_info.text, false) + 2, fl_height(), SystemColor::Face);
    UseColor(SystemColor::Text);
    DrawLabel(m_info.text, tx, y(), Enabled(), false);
  }
};

}  // namespace

// CViewButton is local to this file, so other code creates it here and sees only a CViewControl,
// which the caller owns.
std::unique_ptr<CViewControl> MakeButtonView(const PosixWindowInfo& info) {
  return std::make_unique<CViewButton>(info);
}

}  // namespace tarnik::fltk_view
