/*
 * Builds window objects and maps the built-in classes between name, dialog-template ordinal, kind
 * and window procedure. One table answers all the class lookups, so a new kind needs an entry
 * there. CreateWindowObject takes its procedure from that table, registers the object, and only
 * then links it into its parent.
 */
#include "window/window_create.h"

#include "window/message_queue.h"

#include <cctype>

namespace tarnik::posix_user {

namespace {

struct ClassEntry {
  PosixWindowKind kind;
  const char* name;
  WORD ordinal;  // in dialog templates; 0 for none
  WNDPROC proc;
};

const ClassEntry kClasses[] = {
    {PosixWindowKind::Dialog, "#32770", 0, DefDlgProcA},
    {PosixWindowKind::Button, "Button", 0x0080, ButtonProc},
    {PosixWindowKind::Edit, "Edit", 0x0081, EditProc},
    {PosixWindowKind::Static, "Static", 0x0082, StaticProc},
    {PosixWindowKind::ListBox, "ListBox", 0x0083, ListBoxProc},
    {PosixWindowKind::ComboBox, "ComboBox", 0x0085, ComboBoxProc},
    {PosixWindowKind::ComboBoxEx, "ComboBoxEx32", 0, ComboBoxExProc},
};

bool SameName(const std::string& a, const char* b) {
  std::size_t i = 0;
  for (; i < a.size() && b[i]; ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  // Both strings must end together, so "Edit" does not match "EditBox".
  return i == a.size() && !b[i];
}

const ClassEntry& EntryOf(PosixWindowKind kind) {
  for (const ClassEntry& entry : kClasses)
    if (entry.kind == kind) return entry;
  // A kind without an entry is treated as a dialog, the first row.
  return kClasses[0];
}

}  // namespace

bool KindOfClassName(const std::string& className, PosixWindowKind* kind) {
  for (const ClassEntry& entry : kClasses)
    if (SameName(className, entry.name)) {
      *kind = entry.kind;
      return true;
    }
  return false;
}

bool KindOfClassOrdinal(WORD ordinal, PosixWindowKind* kind) {
  // Classes without an ordinal carry 0, so a request for 0 must not match them. On failure the
  // kind is left untouched.
  for (const ClassEntry& entry : kClasses)
    if (entry.ordinal != 0 && entry.ordinal == ordinal) {
      *kind = entry.kind;
      return true;
    }
  return false;
}

const char* ClassNameOf(PosixWindowKind kind) { return EntryOf(kind).name; }

WNDPROC ClassProcOf(PosixWindowKind kind) { return EntryOf(kind).proc; }

WindowPtr CreateWindowObject(const WindowParams& params) {
  auto window = std::make_shared<Window>();
  window->thread = CurrentThreadId();
  window->queue = CurrentQueue();
  window->kind = params.kind;
  window->proc = ClassProcOf(params.kind);
  window->instance = params.instance;
  window->style = params.style;
  window->exStyle = params.exStyle;
  window->text = params.text;
  window->rect = params.rect;
  // A parent from another thread counts as none. A WS_CHILD window then gets neither parent nor
  // owner.
  const WindowPtr relative = LookupOwnWindow(params.parent);
  if ((params.style & WS_CHILD) && relative) {
    window->parent = params.parent;
    window->id = params.id;
  } else if (relative) {
    // The owner of a top-level window is itself top-level.
    window->owner = RootOf(params.parent);
  }
  if (params.kind == PosixWindowKind::Dialog) window->dialog = std::make_unique<DialogState>();
  // Registration has to come before the linking, which stores the window's handle in the parent.
  RegisterWindow(window);
  if (window->parent) relative->children.push_back(window->handle);
  if (window->style & WS_VISIBLE) window->needsPaint = window->eraseBackground = true;
  return window;
}

}  // namespace tarnik::posix_user
