// Drop-down list combo boxes: the closed field with its button, and the
// list that opens below it while the window manager says it is dropped.
#include "view_controls.h"
#include "view_font.h"
#include "view_input.h"
#include "view_paint.h"

#include <FL/Fl.H>
#include <FL/Fl_Menu_Window.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <cmath>

namespace tarnik::fltk_view {

namespace {

constexpr int kButtonWidth = 16;  // SM_CXVSCROLL at 96 dpi
constexpr int kItemMargin = 3;    // before and after an item's text
constexpr char kEllipsis[] = "\xE2\x80\xA6";

int TextWidth(const std::string& text) {
  return static_cast<int>(std::ceil(fl_width(text.c_str(), static_cast<int>(text.size()))));
}

// What the closed field shows of an item in width pixels of the current
// font: the item whole when it fits; else a long Linux label
// "Com2 u-blox AG u-blox 7 (ttyACM0)" as its port and device node,
// "Com2 ttyACM0…"; else as much of either as fits, with the ellipsis.
std::string ShortLabel(const std::string& text, int width) {
  if (text.empty() || TextWidth(text) <= width) return text;
  std::string shortened = text;
  const std::size_t space = text.find(' ');
  const std::size_t open = text.rfind('(');
  if (space != std::string::npos && open != std::string::npos && open > space && text.back() == ')')
    shortened = text.substr(0, space) + " " + text.substr(open + 1, text.size() - open - 2);
  while (!shortened.empty() && TextWidth(shortened + kEllipsis) > width) {
    std::size_t cut = shortened.size() - 1;
    while (cut > 0 && (static_cast<unsigned char>(shortened[cut]) & 0xC0) == 0x80) --cut;
    shortened.erase(cut);
  }
  return shortened + kEllipsis;
}

// A pick from the open list, as the list itself reports it on Windows: the
// new selection with CBN_SELCHANGE, then the list closes accepted.
void QueuePick(HWND combo, int index) {
  // The lambda runs later, when the combo may already be gone, so it holds the handle and tests it
  // first.
  QueueInput([combo, index] {
    if (!IsWindow(combo)) return;
    const HWND parent = GetParent(combo);
    // The selection is posted ahead of the notification, so a parent that reads it on
    // CBN_SELCHANGE finds the new item. CB_SETCURSEL sends no such notification itself.
    PostMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    PostMessageA(parent, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID(combo)), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(combo));
    PostMessageA(combo, CB_SHOWDROPDOWN, FALSE, 0);
  });
}

// Closing without a pick, as Escape does.
void QueueCancel(HWND combo) {
  QueuePost(combo, WM_KEYDOWN, VK_ESCAPE, 1);
  QueuePost(combo, WM_KEYUP, VK_ESCAPE, 1);
}

class CViewDropList : public Fl_Menu_Window {
public:
  CViewDropList(Fl_Widget& combo, const PosixWindowInfo& info)
      : Fl_Menu_Window(0, 0, 1, 1), m_combo(combo), m_info(info), m_nHot(info.selection) {
    // Ends the group that the base constructor opened, so widgets made later don't become children
    // of the list. The 1 x 1 size is replaced by Place.
    end();
    set_override();
    clear_border();
    Place();
  }

  void Update(const PosixWindowInfo& info) {
    // The highlight follows the pointer between snapshots. It returns to the selection only when
    // that or the items change; otherwise each update would take it away from the item under the
    // pointer.
    if (info.selection != m_info.selection || info.items != m_info.items) m_nHot = info.selection;
    m_info = info;
    Place();
    redraw();
  }

private:
  int ItemHeight() const {
    // fl_height measures the current font, which other widgets change too, so the font is set
    // before measuring.
    UseFontOf(m_info.font);
    return fl_height();
  }

  // Below the field, as wide as the field or its longest item, and kept
  // on the screen.
  void Place() {
    const Fl_Window* top = m_combo.window();
    const int count = static_cast<int>(m_info.items.size());
    const int height = std::max(1, count) * ItemHeight() + 2;
    int width = m_combo.w();
    for (const std::string& item : m_info.items)
      width = std::max(width, TextWidth(item) + 2 * Scaled(kItemMargin) + 2);
    const int left = std::max(0, std::min(top->x() + m_combo.x(), Fl::w() - width));
    resize(left, top->y() + m_combo.y() + m_combo.h(), width, height);
  }

  int ItemAt(int localY) const {
    const int index = (localY - 1) / ItemHeight();
    // The test for localY >= 1 is needed because (0 - 1) / 14 rounds to 0 and would name the first
    // item for the top border. With 14-pixel rows, 1 to 14 give item 0 and 15 gives item 1.
    return localY >= 1 && index < static_cast<int>(m_info.items.size()) ? index : -1;
  }

  void draw() override {
    UseFontOf(m_info.font);
    FillRect(0, 0, w(), h(), SystemColor::Window);
    UseColor(SystemColor::Text);
    fl_rect(0, 0, w(), h());
    const int itemHeight = fl_height();
    for (int i = 0; i < static_cast<int>(m_info.items.size()); ++i) {
      const int top = 1 + i * itemHeight;
      const bool hot = i == m_nHot;
      if (hot) FillRect(1, top, w() - 2, itemHeight, SystemColor::Selection);
      UseColor(hot ? SystemColor::SelectionText : SystemColor::Text);
      const std::string& text = m_info.items[static_cast<std::size_t>(i)];
      fl_draw(text.c_str(), static_cast<int>(text.size()), Scaled(kItemMargin),
              top + itemHeight - fl_descent());
    }
  }

  bool InsideCombo() const {
    const Fl_Window* top = m_combo.window();
    const int rx = Fl::event_x_root() - top->x(), ry = Fl::event_y_root() - top->y();
    return rx >= m_combo.x() && rx < m_combo.x() + m_combo.w() && ry >= m_combo.y() &&
           ry < m_combo.y() + m_combo.h();
  }

  int handle(int event) override {
    // The grab brings events from outside the list here as well, so each case first finds out
    // where the pointer is.
    const HWND combo = m_info.hwnd;
    switch (event) {
      case FL_MOVE:
      case FL_DRAG:
        if (Fl::event_inside(0, 0, w(), h())) {
          const int hot = ItemAt(Fl::event_y());
          if (hot >= 0 && hot != m_nHot) {
            m_nHot = hot;
            redraw();
          }
        }
        return 1;
      // A press inside only waits, as the pick is made on release. One on the combo is passed to
      // it as a full click, and one elsewhere closes the list without a pick.
      case FL_PUSH:
        if (Fl::event_inside(0, 0, w(), h())) return 1;
        if (InsideCombo()) {
          QueueMouse(combo, WM_LBUTTONDOWN, 0, 0);
          QueueMouse(combo, WM_LBUTTONUP, 0, 0);
        } else {
          QueueCancel(combo);
        }
        return 1;
      case FL_RELEASE:
        // Letting go outside the list, or on its border, picks nothing.
        if (Fl::event_inside(0, 0, w(), h())) {
          const int index = ItemAt(Fl::event_y());
          if (index >= 0) QueuePick(combo, index);
        }
        return 1;
      case FL_KEYDOWN:
      case FL_KEYUP:
        QueueKeyEvent(event == FL_KEYDOWN);
        return 1;
      default:
        return Fl_Menu_Window::handle(event);
    }
  }

  Fl_Widget& m_combo;
  PosixWindowInfo m_info;
  int m_nHot = -1;
};

class CViewCombo : public CViewControl {
public:
  using CViewControl::CViewControl;
  ~CViewCombo() override { CloseList(); }

  std::string ShownText() const override {
    UseControlFont();
    return ShortLabel(m_info.text, FieldWidth() - 2);
  }

  bool OpenListBox(RECT* box) const override {
    if (!m_list || !m_list->shown()) return false;
    *box = {m_list->x(), m_list->y(), m_list->x() + m_list->w(), m_list->y() + m_list->h()};
    return true;
  }

private:
  // The width of the text area left of the button.
  int FieldWidth() const { return w() - 2 - Scaled(kButtonWidth) - 3 - 1; }

  // Opens or closes the list to match the snapshot. The parent window must be on screen first,
  // because the list is placed from its position.
  void Updated() override {
    if (m_info.dropped && m_info.visible && window() && window()->shown()) {
      if (!m_list) {
        m_list = std::make_unique<CViewDropList>(*this, m_info);
        m_list->show();
        Fl::grab(m_list.get());
      }
      m_list->Update(m_info);
    } else {
      CloseList();
    }
  }

  void CloseList() {
    if (!m_list) return;
    // The grab is released before the list is destroyed, or FLTK would keep sending events to a
    // deleted window. The destructor relies on this too.
    if (Fl::grab() == m_list.get()) Fl::grab(nullptr);
    m_list->hide();
    m_list.reset();
  }

  void DrawControl() override {
    const bool enabled = Enabled();
    FillRect(x(), y(), w(), h(), enabled ? SystemColor::Window : SystemColor::Face);
    DrawSunkenEdge(x(), y(), w(), h());
    const int buttonWidth = Scaled(kButtonWidth);
    const int bx = x() + w() - 2 - buttonWidth, by = y() + 2, bh = h() - 4;
    FillRect(bx, by, buttonWidth, bh, SystemColor::Face);
    if (m_info.dropped) {
      UseColor(SystemColor::Shadow);
      fl_rect(bx, by, buttonWidth, bh);
      DrawDownArrow(bx + 1, by + 1, buttonWidth, bh, enabled);
    } else {
      DrawRaisedEdge(bx, by, buttonWidth, bh);
      DrawDownArrow(bx, by, buttonWidth, bh, enabled);
    }
    const int fx = x() + 3, fy = y() + 3, fw = FieldWidth(), fh = h() - 6;
    const bool highlighted = ShowsFocus() && !m_info.dropped;
    if (highlighted) FillRect(fx, fy, fw, fh, SystemColor::Selection);
    UseColor(highlighted ? SystemColor::SelectionText : enabled ? SystemColor::Text : SystemColor::GrayText);
    const std::string text = ShortLabel(m_info.text, fw - 2);  // ShownText, in the font already set
    fl_push_clip(fx, fy, fw, fh);
    fl_draw(text.c_str(), static_cast<int>(text.size()), fx + 1,
            y() + (h() - fl_height()) / 2 + fl_height() - fl_descent());
    fl_pop_clip();
    if (highlighted) DrawFocusRect(fx, fy, fw, fh);
  }

  std::unique_ptr<CViewDropList> m_list;
};

}  // namespace

std::unique_ptr<CViewControl> MakeComboView(const PosixWindowInfo& info) {
  return std::make_unique<CViewCombo>(info);
}

}  // namespace tarnik::fltk_view
