/*
 * Puts a dialog on screen and keeps it in step with the window manager in both directions.
 * Synchronise pulls the manager's snapshot and applies title, place, icons, controls and
 * visibility to the FLTK window. Keys, clicks, moves, minimising and closing go back as queued
 * messages or calls, so their effects return with a later Synchronise. Because applying a snapshot
 * can itself raise FLTK events, m_lastRect, m_bIconic and m_bHidingBySelf record what this class
 * caused, and handle and resize use them to avoid reporting it back as the user's doing.
 */
#include "view_dialog_window.h"

#include "view_dump.h"
#include "view_edit_menu.h"
#include "view_font.h"
#include "view_input.h"
#include "view_paint.h"
#include "view_sync.h"
#include "view_system_menu.h"

#include <FL/Fl.H>
#include <FL/x.H>

#include <algorithm>

namespace tarnik::fltk_view {

namespace {

int Width(const RECT& r) { return r.right - r.left; }

int Height(const RECT& r) { return r.bottom - r.top; }

bool SameRect(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

}  // namespace

CViewDialogWindow::CViewDialogWindow(const PosixWindowInfo& info)
    : Fl_Double_Window(std::max(1, Width(info.rect)), std::max(1, Height(info.rect))), m_info(info) {
  // The base constructor leaves the group open, so widgets created afterwards would join it by
  // themselves; SynchroniseControls inserts the views at a chosen index instead.
  end();
  box(FL_FLAT_BOX);
  color(fl_rgb_color(212, 208, 200));
  xclass("tarnik");
  copy_label(info.text.c_str());
  // Replaces FLTK's default callback, which would hide the window at once.
  callback(CloseRequested);
  // Equal minimum and maximum keep the user from resizing the dialog.
  size_range(w(), h(), w(), h());
  // An owned window (the About box) goes where the window manager put it,
  // over its owner; the desktop places the others.
  if (info.owner) {
    position(info.rect.left, info.rect.top);
    set_non_modal();
  }
  m_lastRect = info.rect;
}

CViewDialogWindow::~CViewDialogWindow() = default;

void CViewDialogWindow::Close() { HideBySelf(); }

// hide() sends FL_HIDE while it runs, and the flag tells handle that this is not the desktop
// minimising the window.
void CViewDialogWindow::HideBySelf() {
  m_bHidingBySelf = true;
  hide();
  m_bHidingBySelf = false;
}

CViewControl* CViewDialogWindow::ControlView(HWND control) const {
  for (const auto& entry : m_controls)
    if (entry.first == control) return entry.second;
  return nullptr;
}

// Does nothing once the window manager no longer knows the window, so the last snapshot stays in
// place.
void CViewDialogWindow::Synchronise() {
  PosixWindowInfo info;
  if (!PosixDescribeWindow(m_info.hwnd, &info)) return;
  if (info.text != m_info.text) copy_label(info.text.c_str());
  if (!SameRect(info.rect, m_lastRect)) {
    // Moved or sized by the program.
    m_lastRect = info.rect;
    // m_lastRect is already the new rectangle here, so the resize override sees a matching
    // position and does not send the move back to the manager.
    size_range(Width(info.rect), Height(info.rect), Width(info.rect), Height(info.rect));
    if (info.rect.left != x() || info.rect.top != y() || Width(info.rect) != w() || Height(info.rect) != h())
      Fl_Double_Window::resize(info.rect.left, info.rect.top, Width(info.rect), Height(info.rect));
  }
  m_info = info;
  if (m_info.icon != m_hShownIcon) SetIcons();
  // A control shows focus only if its dialog is active and this window also holds the display's
  // keyboard.
  SynchroniseControls(m_info.active && m_bKeyboard);
  SynchroniseShown();
}

// Acts only when the manager's minimised state differs from what it last said. If the desktop
// minimised the window, handle has already set m_bIconic, so the manager's later answer only
// updates m_bLayerMinimised and iconize() is not called again.
void CViewDialogWindow::SynchroniseShown() {
  if (!m_info.visible) {
    if (shown()) HideBySelf();
    return;
  }
  if (m_info.minimized != m_bLayerMinimised) {
    m_bLayerMinimised = m_info.minimized;
    if (m_info.minimized && shown() && !m_bIconic) {
      // Set before iconize(), so that the resulting FL_HIDE does not post SC_MINIMIZE.
      m_bIconic = true;
      iconize();
      return;
    }
    if (!m_info.minimized && m_bIconic) {
      // Cleared before show(), so that the resulting FL_SHOW does not post SC_RESTORE.
      m_bIconic = false;
      show();
      return;
    }
  }
  if (!shown() && !m_info.minimized) show();
}

// Drops views whose control is gone, creates views for new children, and hands every described
// child its snapshot. m_controls is rebuilt in the manager's child order.
void CViewDialogWindow::SynchroniseControls(bool active) {
  const std::vector<HWND> children = PosixChildWindows(m_info.hwnd);
  for (auto it = m_controls.begin(); it != m_controls.end();) {
    if (std::find(children.begin(), children.end(), it->first) == children.end()) {
      remove(it->second);
      // Deletion is deferred to FLTK's event loop, since the view may still be handling an event
      // further up the stack.
      Fl::delete_widget(it->second);
      it = m_controls.erase(it);
    } else {
      ++it;
    }
  }
  std::vector<std::pair<HWND, CViewControl*>> ordered;
  for (HWND child : children) {
    PosixWindowInfo info;
    if (!PosixDescribeWindow(child, &info)) continue;
    CViewControl* view = ControlView(child);
    if (!view) {
      // A later child lies below the earlier ones, as on Windows: it is
      // drawn first and hit last.
      view = MakeControlView(info).release();
      // FLTK draws from index 0 upwards and hit-tests from the end. Children A, B, C, each
      // inserted at 0, are stored as C, B, A, which leaves A on top. The group now owns the
      // released view.
      insert(*view, 0);
    }
    const RECT& r = info.rect;
    if (view->x() != r.left || view->y() != r.top || view->w() != Width(r) || view->h() != Height(r)) {
      view->resize(r.left, r.top, Width(r), Height(r));
      // The whole window is redrawn because the area the view left must be painted over as well.
      redraw();
    }
    view->Update(info, active);
    ordered.emplace_back(child, view);
  }
  m_controls = std::move(ordered);
}

// A size without an image is skipped, and if neither size has one the window keeps the icons it
// had. m_hShownIcon is set first, so a failed icon is not tried again on each Synchronise.
void CViewDialogWindow::SetIcons() {
  m_hShownIcon = m_info.icon;
  m_icons.clear();
  std::vector<const Fl_RGB_Image*> images;
  for (int size : {32, 16}) {
    // The 16-pixel image comes from the small icon if there is one, otherwise from the main icon.
    const HICON icon = size == 16 && m_info.smallIcon ? m_info.smallIcon : m_info.icon;
    if (const PosixIconImage* image = PosixGetIconImage(icon, size)) {
      m_icons.push_back(std::make_unique<Fl_RGB_Image>(image->rgba.data(), image->width, image->height, 4));
      images.push_back(m_icons.back().get());
    }
  }
  if (!images.empty()) icons(images.data(), static_cast<int>(images.size()));
}

// Used when input reaches a disabled dialog: finds a visible, enabled window that it owns and
// raises it with show().
void CViewDialogWindow::BringModalToFront() {
  for (HWND top : PosixTopLevelWindows()) {
    PosixWindowInfo info;
    if (top != m_info.hwnd && PosixDescribeWindow(top, &info) && info.owner == m_info.hwnd && info.visible &&
        info.enabled)
      if (CViewDialogWindow* view = FindDialogWindow(top)) {
        view->show();
        return;
      }
  }
}

// Returns true for a known shortcut even when it has nothing to do, such as a cut in a read-only
// edit, so HandleKey does not queue the key as well. False leaves the key to the dialog.
bool CViewDialogWindow::HandleEditShortcut(int key) {
  const HWND focus = GetFocus();
  PosixWindowInfo info;
  if (!PosixDescribeWindow(focus, &info) || info.kind != PosixWindowKind::Edit) return false;
  const bool readOnly = (info.style & ES_READONLY) != 0;
  // Selection offsets count bytes: 1 to 3 in "hello" gives "el".
  const std::string selected = info.text.substr(info.selectionStart, info.selectionEnd - info.selectionStart);
  switch (key) {
    case 'c':
      if (!selected.empty() && !(info.style & ES_PASSWORD))
        Fl::copy(selected.c_str(), static_cast<int>(selected.size()), 1);
      return true;
    case 'x':
      if (!selected.empty() && !(info.style & ES_PASSWORD) && !readOnly) {
        Fl::copy(selected.c_str(), static_cast<int>(selected.size()), 1);
        // A Delete key press removes the selection, so the edit makes the change itself.
        QueuePost(focus, WM_KEYDOWN, VK_DELETE, 1);
        QueuePost(focus, WM_KEYUP, VK_DELETE, 1);
      }
      return true;
    case 'v':
      // The text comes back later as FL_PASTE to this window, where handle queues it as typed
      // text.
      if (!readOnly) Fl::paste(*this, 1);
      return true;
    case 'a':
      QueuePost(focus, EM_SETSEL, 0, -1);
      return true;
    case 'z':
      QueuePost(focus, EM_UNDO, 0, 0);
      return true;
    default:
      return false;
  }
}

// The context menu's keys on an edit open the edit's menu, below its middle.
bool CViewDialogWindow::OpenEditMenuByKey() {
  // The focused edit may belong to another dialog than the one that received the key, so its place
  // is converted to this window's coordinates. With this window at x 100, the other at 140 and a
  // view at 10 that is 80 wide, the menu opens at 140 - 100 + 10 + 40 = 90.
  const HWND focus = GetFocus();
  CViewDialogWindow* const window = FindDialogWindow(GetParent(focus));
  const CViewControl* const view = window ? window->ControlView(focus) : nullptr;
  PosixWindowInfo info;
  if (!view || !window->shown() || !PosixDescribeWindow(focus, &info) || info.kind != PosixWindowKind::Edit)
    return false;
  PopupEditMenu(focus, window->x() - x() + view->x() + view->w() / 2,
                window->y() - y() + view->y() + view->h());
  return true;
}

// The order matters: a context key tries the edit's menu first and falls back to the system menu,
// then come the Ctrl shortcuts, and whatever is left is queued for the dialog.
bool CViewDialogWindow::HandleKey(int event) {
  const int key = Fl::event_key();
  const int state = Fl::event_state();
  const bool down = event == FL_KEYDOWN;
  const bool altSpace = (state & FL_ALT) && !(state & FL_CTRL) && key == ' ';
  // Shift+F10 and the Menu key: the context menu's keys, which a window
  // manager leaves to the window, unlike Alt+Space.
  const bool contextKey = ((state & FL_SHIFT) && !(state & (FL_CTRL | FL_ALT)) && key == FL_F + 10) ||
                          (key == FL_Menu && !(state & (FL_CTRL | FL_ALT)));
  if (down && contextKey && OpenEditMenuByKey()) return true;
  if (down && (altSpace || contextKey)) {
    // The system menu of the active window, at its top left corner.
    const HWND active = GetActiveWindow();
    CViewDialogWindow* const target = FindDialogWindow(active);
    if (target && target->shown()) PopupSystemMenu(active, target->x() - x(), target->y() - y());
    return true;
  }
  if (down && (state & FL_CTRL) && !(state & FL_ALT) && HandleEditShortcut(key)) return true;
  QueueKeyEvent(down);
  return true;
}

int CViewDialogWindow::handle(int event) {
  switch (event) {
    case FL_FOCUS:
      m_bKeyboard = true;
      if (m_info.enabled && !m_info.active) {
        const HWND hwnd = m_info.hwnd;
        // Activation is queued rather than done inside the FLTK event. The handle is copied and
        // checked again when it runs, as the window may be destroyed or disabled by then.
        QueueInput([hwnd] {
          if (IsWindow(hwnd) && IsWindowEnabled(hwnd)) SetActiveWindow(hwnd);
        });
      }
      RequestSync();
      return 1;
    case FL_UNFOCUS:
      m_bKeyboard = false;
      // Once the keyboard is elsewhere this window no longer sees modifier keys go up, so they
      // would seem to stay held.
      QueueModifierRelease();
      RequestSync();
      return 1;
    case FL_KEYDOWN:
    case FL_KEYUP:
      return HandleKey(event) ? 1 : 0;
    case FL_PASTE:
      QueueTypedText(std::string(Fl::event_text(), static_cast<std::size_t>(Fl::event_length())));
      return 1;
    case FL_PUSH:
      if (!m_info.enabled) {
        BringModalToFront();
        return 1;
      }
      // The controls get the click first; a right click that none of them takes opens the system
      // menu.
      if (Fl_Double_Window::handle(event)) return 1;
      if (Fl::event_button() == FL_RIGHT_MOUSE) PopupSystemMenu(m_info.hwnd, Fl::event_x(), Fl::event_y());
      return 1;
    case FL_HIDE:
      // Hidden without being asked: the desktop minimised it.
      if (!m_bHidingBySelf && !m_bIconic && m_info.visible) {
        m_bIconic = true;
        QueuePost(m_info.hwnd, WM_SYSCOMMAND, SC_MINIMIZE, 0);
      }
      return Fl_Double_Window::handle(event);
    case FL_SHOW:
      if (m_bIconic) {
        m_bIconic = false;
        // Posted only while the manager still believes the window is minimised, which means the
        // desktop restored it.
        if (m_info.minimized) QueuePost(m_info.hwnd, WM_SYSCOMMAND, SC_RESTORE, 0);
      }
      return Fl_Double_Window::handle(event);
    default:
      return Fl_Double_Window::handle(event);
  }
}

void CViewDialogWindow::flush() {
  Fl_Double_Window::flush();
  // Only the first paint is recorded. XSync waits until the server has handled the drawing
  // requests, so the paint is noted after that.
  if (!m_bPainted) {
    m_bPainted = true;
    // On the screen, not only in the output buffer.
    XSync(fl_display, False);
    NotePainted(m_info.hwnd);
    WriteDumpIfChanged();
  }
}

// Also runs for moves made by Synchronise, which the comparison with m_lastRect filters out. Only
// the position is reported; the size passed to MoveWindow is the manager's own.
void CViewDialogWindow::resize(int newX, int newY, int newW, int newH) {
  Fl_Double_Window::resize(newX, newY, newW, newH);
  if (!shown() || (newX == m_lastRect.left && newY == m_lastRect.top)) return;
  // The desktop moved it: the window manager learns where it is, as from
  // a user's move on Windows.
  const HWND hwnd = m_info.hwnd;
  QueueInput([=] {
    RECT rect;
    if (GetWindowRect(hwnd, &rect))
      MoveWindow(hwnd, newX, newY, rect.right - rect.left, rect.bottom - rect.top, FALSE);
  });
}

// Closing is only requested here: the window stays up until the window manager reports it hidden
// or gone. A disabled dialog brings its modal window forward instead.
void CViewDialogWindow::CloseRequested(Fl_Widget* widget, void*) {
  auto* window = static_cast<CViewDialogWindow*>(widget);
  if (Fl::event() == FL_SHORTCUT && Fl::event_key() == FL_Escape)
    return;  // Escape is a key for the dialog, not the close button
  if (window->m_info.enabled)
    QueuePost(window->m_info.hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
  else
    window->BringModalToFront();
}

}  // namespace tarnik::fltk_view
