/*
 * Writes the state of the top-level windows and their controls as text, one JSON object to a line.
 * WriteDumpIfChanged builds the complete text on each call, compares it with the last one kept in
 * the shared view state, and touches the file only if they differ. Describe combines two sources:
 * the window manager's description, and the FLTK view's real place on screen, given as "box" when
 * there is a view.
 */
#include "view_dump.h"

#include "fltk_view.h"
#include "posix_frontend.h"
#include "view_dialog_window.h"
#include "view_state.h"
#include "view_sync.h"

#include <FL/x.H>

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace tarnik::fltk_view {

namespace {

std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20) {
      // An escape takes six characters and the terminating zero, which fits in eight.
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", c);
      out += escape;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

// Written as a string because JSON has no pointer or hexadecimal numbers.
std::string HandleText(const void* handle) {
  char text[32];
  std::snprintf(text, sizeof text, "\"%p\"", handle);
  return text;
}

const char* KindName(PosixWindowKind kind) {
  switch (kind) {
    case PosixWindowKind::Dialog:
      return "Dialog";
    case PosixWindowKind::Button:
      return "Button";
    case PosixWindowKind::Edit:
      return "Edit";
    case PosixWindowKind::Static:
      return "Static";
    case PosixWindowKind::ComboBox:
      return "ComboBox";
    case PosixWindowKind::ListBox:
      return "ListBox";
    case PosixWindowKind::ComboBoxEx:
      return "ComboBoxEx";
  }
  return "?";
}

const char* JsonBool(bool value) { return value ? "true" : "false"; }

// A window that can no longer be described adds no lines, and neither does such a child.
void Describe(std::ostringstream& out, HWND top) {
  PosixWindowInfo info;
  if (!PosixDescribeWindow(top, &info)) return;
  CViewDialogWindow* const view = FindDialogWindow(top);
  const FltkViewFont font = DialogFont();
  // fl_xid is asked only for a shown window, as there is no X window before that; otherwise the id
  // is 0.
  out << "{\"type\":\"window\",\"hwnd\":" << HandleText(top) << ",\"text\":" << Quoted(info.text)
      << ",\"xid\":" << (view && view->shown() ? static_cast<unsigned long>(fl_xid(view)) : 0UL)
      << ",\"shown\":" << JsonBool(view && view->shown()) << ",\"visible\":" << JsonBool(info.visible)
      << ",\"enabled\":" << JsonBool(info.enabled) << ",\"active\":" << JsonBool(info.active)
      << ",\"minimized\":" << JsonBool(info.minimized) << ",\"painted_ns\":" << PaintedAt(top)
      << ",\"font\":" << Quoted(font.face) << ",\"dpi\":" << font.dpi << ",\"px\":" << font.pixelSize
      << ",\"units\":[" << font.baseUnits.cx << "," << font.baseUnits.cy << "]";
  if (view)
    out << ",\"box\":[" << view->x() << "," << view->y() << "," << view->w() << "," << view->h() << "]";
  out << "}\n";
  for (HWND child : PosixChildWindows(top)) {
    PosixWindowInfo c;
    if (!PosixDescribeWindow(child, &c)) continue;
    // "rect" holds left, top, width and height as the window manager has them, not the right and
    // bottom edges.
    out << "{\"type\":\"control\",\"window\":" << HandleText(top) << ",\"id\":" << c.id << ",\"kind\":\""
        << KindName(c.kind) << "\",\"style\":" << c.style << ",\"text\":" << Quoted(c.text)
        << ",\"check\":" << c.checkState << ",\"focused\":" << JsonBool(c.focused)
        << ",\"enabled\":" << JsonBool(c.enabled) << ",\"visible\":" << JsonBool(c.visible)
        << ",\"dropped\":" << JsonBool(c.dropped) << ",\"selection\":" << c.selection << ",\"rect\":["
        << c.rect.left << "," << c.rect.top << "," << c.rect.right - c.rect.left << ","
        << c.rect.bottom - c.rect.top << "]";
    // The place on screen is left out when ControlBox has none to give, so readers must treat it
    // as optional.
    RECT box;
    if (ControlBox(child, &box))
      out << ",\"box\":[" << box.left << "," << box.top << "," << box.right - box.left << ","
          << box.bottom - box.top << "]";
    out << "}\n";
  }
}

}  // namespace

void WriteDumpIfChanged() {
  // An empty path turns the dump off before any window is described.
  const std::string& path = ViewState().options.dumpPath;
  if (path.empty()) return;
  std::ostringstream out;
  for (HWND top : PosixTopLevelWindows()) Describe(out, top);
  std::string& last = ViewState().lastDump;
  const std::string text = out.str();
  if (text == last) return;
  last = text;
  // Replaced whole, so that a reader never sees half of it.
  const std::string temporary = path + ".tmp";
  if (FILE* file = std::fopen(temporary.c_str(), "w")) {
    std::fwrite(text.data(), 1, text.size(), file);
    // Closing flushes the buffered text, so it has to come before the rename. The temporary file
    // lies beside the target because rename does not work across file systems.
    std::fclose(file);
    std::rename(temporary.c_str(), path.c_str());
  }
}

}  // namespace tarnik::fltk_view
