/*
 * Builds and runs the context menu of an edit. PopupEditMenu takes one snapshot of the edit,
 * derives from it which commands apply, shows the menu and passes the choice to Run. Copying works
 * on that snapshot's text, while changes to the edit are posted as messages, and a paste goes
 * through the dialog window, which receives the text from FLTK.
 */
#include "view_edit_menu.h"

#include "posix_frontend.h"
#include "view_dialog_window.h"
#include "view_font.h"
#include "view_input.h"
#include "view_popup.h"
#include "view_sync.h"

#include <FL/Fl.H>
#include <FL/Fl_Menu_Item.H>

#include <string>

namespace tarnik::fltk_view {

namespace {

// The values index the text tables, the enabled flags and the menu items alike, so the order must
// be the same in all of them.
enum EditCommand { kUndo, kCut, kCopy, kPaste, kDelete, kSelectAll, kCommandCount };

// The texts of Windows' own edit menu in either language.
constexpr const char* kEnglish[kCommandCount] = {"&Undo",  "Cu&t",    "&Copy",
                                                 "&Paste", "&Delete", "Select &All"};
constexpr const char* kRussian[kCommandCount] = {"&Отменить", "Вы&резать", "&Копировать",
                                                 "Вст&авить", "&Удалить",  "Выделить в&се"};

// The dialog's own language decides, and 0 falls back to the user's interface language. Only the
// primary language is compared, so regional variants count too.
bool SpeaksRussian(HWND edit) {
  PosixWindowInfo dialog;
  LANGID language = 0;
  if (PosixDescribeWindow(GetParent(edit), &dialog)) language = dialog.language;
  if (language == 0) language = GetUserDefaultUILanguage();
  return PRIMARYLANGID(language) == LANG_RUSSIAN;
}

// Which commands apply, as Windows decides it for its edits.
void Enable(const PosixWindowInfo& edit, bool enabled[kCommandCount]) {
  const bool readOnly = (edit.style & ES_READONLY) != 0;
  const bool hidden = (edit.style & ES_PASSWORD) != 0;
  const bool selection = edit.selectionStart != edit.selectionEnd;
  enabled[kUndo] = !readOnly && SendMessageA(edit.hwnd, EM_CANUNDO, 0, 0) != 0;
  // A password may be deleted but not cut or copied, as that would put its text on the clipboard.
  enabled[kCut] = selection && !readOnly && !hidden;
  enabled[kCopy] = selection && !hidden;
  enabled[kPaste] = !readOnly && Fl::clipboard_contains(Fl::clipboard_plain_text);
  enabled[kDelete] = selection && !readOnly;
  // Off when everything is already selected. An empty edit has 0, 0 and size 0, so it is off there
  // too.
  enabled[kSelectAll] = edit.selectionStart != 0 || edit.selectionEnd != edit.text.size();
}

void CopySelection(const PosixWindowInfo& edit) {
  const std::string selected = edit.text.substr(edit.selectionStart, edit.selectionEnd - edit.selectionStart);
  Fl::copy(selected.c_str(), static_cast<int>(selected.size()), 1);
}

void Run(EditCommand command, const PosixWindowInfo& edit, Fl_Widget& pasteTarget) {
  const HWND hwnd = edit.hwnd;
  switch (command) {
    case kUndo:
      QueuePost(hwnd, EM_UNDO, 0, 0);
      break;
    case kCut:
      // The text comes from the snapshot, so it reaches the clipboard before the queued WM_CLEAR
      // removes it from the edit.
      CopySelection(edit);
      QueuePost(hwnd, WM_CLEAR, 0, 0);
      break;
    case kCopy:
      CopySelection(edit);
      break;
    case kPaste:
      // The text arrives as typed characters, as a paste by keyboard does.
      Fl::paste(pasteTarget, 1);
      break;
    case kDelete:
      QueuePost(hwnd, WM_CLEAR, 0, 0);
      break;
    case kSelectAll:
      QueuePost(hwnd, EM_SETSEL, 0, -1);
      break;
    default:
      break;
  }
}

}  // namespace

void PopupEditMenu(HWND edit, int x, int y) {
  PosixWindowInfo info;
  CViewDialogWindow* const window = FindDialogWindow(GetParent(edit));
  if (!window || !PosixDescribeWindow(edit, &info) || info.kind != PosixWindowKind::Edit || !info.enabled)
    return;
  // The focus change is queued, so the edit may be gone when it runs and is checked again then.
  if (!info.focused)
    QueueInput([edit] {
      if (IsWindow(edit)) SetFocus(edit);
    });
  bool enabled[kCommandCount];
  Enable(info, enabled);
  const char* const* texts = SpeaksRussian(edit) ? kRussian : kEnglish;
  // The extra item stays zeroed: FLTK ends a menu at an item without text.
  Fl_Menu_Item items[kCommandCount + 1] = {};
  for (int i = 0; i < kCommandCount; ++i) {
    items[i].text = texts[i];
    if (!enabled[i]) items[i].flags |= FL_MENU_INACTIVE;
    // The divider line is drawn below the item that carries the flag.
    if (i == kUndo || i == kDelete) items[i].flags |= FL_MENU_DIVIDER;
  }
  const Fl_Menu_Item* const picked = PopupInDialogFont(items, x, y);
  // Nothing is picked when the menu is dismissed, and the edit may have been destroyed while it
  // was open. The item's position in the array is the command's value.
  if (picked && IsWindow(edit)) Run(static_cast<EditCommand>(picked - items), info, *window);
}

}  // namespace tarnik::fltk_view
