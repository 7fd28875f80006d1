/*
 * Holds what the control views share: each keeps the last snapshot of its control and draws only
 * from that. A new snapshot arrives through Update, which redraws if something visible changed and
 * then lets the subclass react. Mouse input goes the other way: handle queues it as window
 * messages in control coordinates and calls the subclass hooks. Nothing here changes the control's
 * state directly; a click's effect shows when a later snapshot brings it.
 */
#include "view_control.h"

#include "view_controls.h"
#include "view_font.h"
#include "view_input.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

namespace tarnik::fltk_view {

namespace {

// The rectangle is left out on purpose: the dialog window compares it itself, resizing the view
// and redrawing the whole window when it differs.
bool SameForDrawing(const PosixWindowInfo& a, const PosixWindowInfo& b) {
  return a.text == b.text && a.style == b.style && a.checkState == b.checkState && a.pushed == b.pushed &&
         a.enabled == b.enabled && a.visible == b.visible && a.focused == b.focused && a.items == b.items &&
         a.selection == b.selection && a.dropped == b.dropped && a.selectionStart == b.selectionStart &&
         a.selectionEnd == b.selectionEnd && a.icon == b.icon && a.font == b.font;
}

}  // namespace

CViewControl::CViewControl(const PosixWindowInfo& info)
    : Fl_Widget(info.rect.left, info.rect.top, info.rect.right - info.rect.left,
                info.rect.bottom - info.rect.top),
      m_info(info) {}

void CViewControl::Update(const PosixWindowInfo& info, bool windowActive) {
  // Must be worked out before m_info and m_bWindowActive are overwritten below.
  const bool changed = !SameForDrawing(m_info, info) || windowActive != m_bWindowActive;
  m_info = info;
  m_bWindowActive = windowActive;
  if (info.visible)
    show();
  else
    hide();
  if (changed) redraw();
  Updated();
}

void CViewControl::UseControlFont() const { UseFontOf(m_info.font); }

void CViewControl::draw() {
  fl_push_clip(x(), y(), w(), h());
  UseControlFont();
  DrawControl();
  fl_pop_clip();
}

int CViewControl::handle(int event) {
  // Returning 0 makes FLTK offer the event to the widgets below and finally to the dialog.
  if (TransparentToMouse() && (event == FL_PUSH || event == FL_ENTER || event == FL_MOVE)) return 0;
  const int localX = Fl::event_x() - x();
  const int localY = Fl::event_y() - y();
  switch (event) {
    case FL_ENTER:
    case FL_LEAVE:
    case FL_MOVE:
      return 1;
    case FL_PUSH:
      // Disabled controls take no clicks; a right click on them is one on
      // the dialog.
      if (!Enabled() || Fl::event_button() == FL_MIDDLE_MOUSE) return Enabled() ? 1 : 0;
      if (Fl::event_button() == FL_RIGHT_MOUSE) {
        QueueMouse(Handle(), WM_RBUTTONDOWN, localX, localY);
        return 1;
      }
      QueueMouse(Handle(), WM_LBUTTONDOWN, localX, localY);
      Pressed(localX, localY);
      return 1;
    case FL_DRAG:
      // FLTK sends drags for whichever button is held, but only the left one extends a selection.
      if (Fl::event_state(FL_BUTTON1)) Dragged(localX, localY);
      return 1;
    case FL_RELEASE:
      if (Fl::event_button() == FL_RIGHT_MOUSE) {
        QueueMouse(Handle(), WM_RBUTTONUP, localX, localY);
        ContextMenu(Fl::event_x(), Fl::event_y());
        return 1;
      }
      QueueMouse(Handle(), WM_LBUTTONUP, localX, localY);
      return 1;
    default:
      return 0;
  }
}

std::unique_ptr<CViewControl> MakeControlView(const PosixWindowInfo& info) {
  switch (info.kind) {
    case PosixWindowKind::Edit:
      return MakeEditView(info);
    case PosixWindowKind::Button:
      return MakeButtonView(info);
    case PosixWindowKind::ComboBox:
    case PosixWindowKind::ComboBoxEx:
      return MakeComboView(info);
    default:
      return MakeStaticView(info);
  }
}

}  // namespace tarnik::fltk_view
