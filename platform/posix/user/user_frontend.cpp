// What a front end reads: the window tree and a snapshot of each window.
#include "posix_frontend.h"
#include "window/window_create.h"

using namespace tarnik::posix_user;

std::vector<HWND> PosixTopLevelWindows() { return AllTopLevelWindows(); }

// Returns a copy of the child list, which later changes to the window do not affect; an unknown
// parent gives an empty list.
std::vector<HWND> PosixChildWindows(HWND parent) {
  const WindowPtr window = LookupWindow(parent);
  return window ? window->children : std::vector<HWND>{};
}

// Fills a local first and moves it to *info at the end, so a false result leaves the caller's
// struct unchanged.
bool PosixDescribeWindow(HWND hwnd, PosixWindowInfo* info) {
  const WindowPtr window = LookupWindow(hwnd);
  if (!window || !info) return false;
  PosixWindowInfo out;
  out.hwnd = hwnd;
  out.parent = window->parent;
  out.owner = window->owner;
  out.kind = window->kind;
  out.className = ClassNameOf(window->kind);
  out.style = window->style;
  out.exStyle = window->exStyle;
  out.id = static_cast<int>(window->id);
  out.text = window->text;
  out.checkState = window->button.check;
  out.pushed = window->button.pushed;
  out.enabled = !(window->style & WS_DISABLED);
  out.visible = (window->style & WS_VISIBLE) != 0;
  out.minimized = (window->style & WS_MINIMIZE) != 0;
  const ThreadState& thread = CurrentThread();
  // Focus and activation come from the calling thread's state, so a window of another thread is
  // reported as neither focused nor active.
  out.focused = window->thread == CurrentThreadId() && thread.focus == hwnd;
  out.active = window->thread == CurrentThreadId() && thread.active == hwnd;
  out.rect = window->rect;
  out.items = window->list.items;
  out.selection = window->list.selection;
  out.dropped = window->list.dropped;
  // A combo box shows its selected item instead of its own text: selection 2 gives items[2], a
  // negative one gives an empty string. The selection must be a valid index into items.
  if (window->kind == PosixWindowKind::ComboBox || window->kind == PosixWindowKind::ComboBoxEx)
    out.text = out.selection >= 0 ? out.items[static_cast<std::size_t>(out.selection)] : std::string();
  // The anchor may lie after the caret: anchor 7 and caret 3 are reported as 3 to 7.
  out.selectionStart = static_cast<DWORD>(std::min(window->edit.anchor, window->edit.caret));
  out.selectionEnd = static_cast<DWORD>(std::max(window->edit.anchor, window->edit.caret));
  out.icon = window->staticIcon ? window->staticIcon : window->bigIcon;
  out.smallIcon = window->smallIcon;
  // A dialog's own font takes precedence over the window's; language is 0 for a window without
  // dialog data.
  out.font = window->dialog ? window->dialog->font : window->font;
  out.language = window->dialog ? window->dialog->language : LANGID{0};
  *info = std::move(out);
  return true;
}
