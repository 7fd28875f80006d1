// Single-line edit controls. Positions are byte offsets into the UTF-8 text;
// the caret never stops inside a character.
#include "window/window_create.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <utility>

using namespace tarnik::posix_user;

namespace {

constexpr std::size_t kUnlimited = 0x7FFFFFFE;

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::size_t PreviousCharacter(const std::string& text, std::size_t at) {
  if (at == 0) return 0;
  --at;
  while (at > 0 && IsContinuation(text[at])) --at;
  return at;
}

std::size_t NextCharacter(const std::string& text, std::size_t at) {
  if (at >= text.size()) return text.size();
  ++at;
  while (at < text.size() && IsContinuation(text[at])) ++at;
  return at;
}

std::size_t SelectionStart(const Window& edit) { return std::min(edit.edit.anchor, edit.edit.caret); }

std::size_t SelectionEnd(const Window& edit) { return std::max(edit.edit.anchor, edit.edit.caret); }

bool IsMultiline(const Window& edit) { return (edit.style & ES_MULTILINE) != 0; }

void Select(Window& edit, std::size_t anchor, std::size_t caret) {
  const std::size_t length = edit.text.size();
  anchor = std::min(anchor, length);
  caret = std::min(caret, length);
  if (edit.edit.anchor != anchor || edit.edit.caret != caret) {
    edit.edit.anchor = anchor;
    edit.edit.caret = caret;
    NotifyChange(edit.handle, PosixWindowChange::State);
  }
}

// EN_UPDATE, then EN_CHANGE, before the change returns to its caller.
void NotifyChanged(HWND hwnd) {
  NotifyParent(hwnd, EN_UPDATE);
  if (IsWindow(hwnd)) NotifyParent(hwnd, EN_CHANGE);
}

void KeepForUndo(Window& edit) {
  edit.edit.canUndo = true;
  edit.edit.undoText = edit.text;
  edit.edit.undoAnchor = edit.edit.anchor;
  edit.edit.undoCaret = edit.edit.caret;
}

// Replaces the selection, within the limit when honourLimit is set. Reports
// the change even when the limit left nothing to insert, as Windows does.
// typed continues a run of typing that one undo takes back whole.
void ReplaceSelection(HWND hwnd, std::string insert, bool honourLimit, bool typed = false) {
  WindowPtr edit = LookupWindow(hwnd);
  if (!edit) return;
  const std::size_t start = SelectionStart(*edit);
  const std::size_t end = SelectionEnd(*edit);
  if (insert.empty() && start == end) return;
  if (!typed || start != end || edit->edit.typingEnd != start || !edit->edit.canUndo) KeepForUndo(*edit);
  bool truncated = false;
  if (honourLimit) {
    const std::size_t kept = edit->text.size() - (end - start);
    const std::size_t room = edit->edit.limit > kept ? edit->edit.limit - kept : 0;
    if (insert.size() > room) {
      std::size_t cut = room;
      while (cut > 0 && cut < insert.size() && IsContinuation(insert[cut])) --cut;
      insert.resize(cut);
      truncated = true;
    }
  }
  edit->text.replace(start, end - start, insert);
  edit->edit.anchor = edit->edit.caret = start + insert.size();
  edit->edit.typingEnd = typed ? edit->edit.caret : std::string::npos;
  NotifyChange(hwnd, PosixWindowChange::Text);
  if (truncated) NotifyParent(hwnd, EN_MAXTEXT);
  if (IsWindow(hwnd)) NotifyChanged(hwnd);
}

// The length of the UTF-8 sequence that a lead byte starts; 0 for a byte
// that cannot start one.
std::size_t SequenceLength(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// A character beyond ASCII comes one byte per WM_CHAR, as a lead byte and
// its trail bytes do on Windows: it is inserted once whole, so that the
// limit, the notifications and the text only ever see whole characters.
// Stray or interrupted bytes are dropped.
void TypeMultiByte(HWND hwnd, Window& edit, unsigned char c) {
  std::string& partial = edit.edit.partial;
  if (!IsContinuation(static_cast<char>(c))) {
    partial.clear();
    if (SequenceLength(c) != 0) partial += static_cast<char>(c);
    return;
  }
  if (partial.empty()) return;
  partial += static_cast<char>(c);
  if (partial.size() < SequenceLength(static_cast<unsigned char>(partial[0]))) return;
  std::string whole;
  whole.swap(partial);
  if (edit.style & ES_NUMBER) {
    MessageBeep(0);
    return;
  }
  ReplaceSelection(hwnd, whole, true, true);
}

void Type(HWND hwnd, Window& edit, WPARAM character) {
  const unsigned char c = static_cast<unsigned char>(character & 0xFF);
  if (edit.style & ES_READONLY) return;
  if (c == '\b') {
    if (SelectionStart(edit) == SelectionEnd(edit)) {
      if (edit.edit.caret == 0) return;
      Select(edit, PreviousCharacter(edit.text, edit.edit.caret), edit.edit.caret);
    }
    ReplaceSelection(hwnd, std::string(), false);
    return;
  }
  if (c < 0x20 || c == 0x7F) return;  // other control characters belong to the dialog manager
  if (c >= 0x80) {
    TypeMultiByte(hwnd, edit, c);
    return;
  }
  edit.edit.partial.clear();
  char typed = static_cast<char>(c);
  if ((edit.style & ES_NUMBER) && !std::isdigit(c)) {
    MessageBeep(0);
    return;
  }
  if (edit.style & ES_UPPERCASE)
    typed = static_cast<char>(std::toupper(c));
  else if (edit.style & ES_LOWERCASE)
    typed = static_cast<char>(std::tolower(c));
  ReplaceSelection(hwnd, std::string(1, typed), true, true);
}

// Swaps the text with the one kept, so that a second undo redoes. A
// single-line edit reports success even with nothing to undo.
BOOL Undo(HWND hwnd, Window& edit) {
  if (!edit.edit.canUndo) return IsMultiline(edit) ? FALSE : TRUE;
  std::swap(edit.text, edit.edit.undoText);
  const std::size_t anchor = edit.edit.anchor, caret = edit.edit.caret;
  edit.edit.anchor = std::min(edit.edit.undoAnchor, edit.text.size());
  edit.edit.caret = std::min(edit.edit.undoCaret, edit.text.size());
  edit.edit.undoAnchor = anchor;
  edit.edit.undoCaret = caret;
  edit.edit.typingEnd = std::string::npos;
  NotifyChange(hwnd, PosixWindowChange::Text);
  NotifyChanged(hwnd);
  return TRUE;
}

void KeyDown(HWND hwnd, Window& edit, WPARAM key) {
  const bool extend = GetKeyState(static_cast<int>(VK_SHIFT)) < 0;
  const std::size_t caret = edit.edit.caret;
  std::size_t to;
  switch (key) {
    case VK_LEFT:
      to = PreviousCharacter(edit.text, caret);
      break;
    case VK_RIGHT:
      to = NextCharacter(edit.text, caret);
      break;
    case VK_HOME:
      to = 0;
      break;
    case VK_END:
      to = edit.text.size();
      break;
    case VK_DELETE:
      if (edit.style & ES_READONLY) return;
      if (SelectionStart(edit) == SelectionEnd(edit)) {
        if (caret >= edit.text.size()) return;
        Select(edit, caret, NextCharacter(edit.text, caret));
      }
      ReplaceSelection(hwnd, std::string(), false);
      return;
    default:
      return;
  }
  Select(edit, extend ? edit.edit.anchor : to, to);
}

// EM_SETSEL takes 32-bit unsigned positions: -1 as the start removes the
// selection, -1 (or anything past the end) as the end means the end.
void SetSelection(Window& edit, WPARAM start, LPARAM end) {
  const std::uint32_t from = static_cast<std::uint32_t>(start);
  const std::uint32_t to = static_cast<std::uint32_t>(end);
  if (from == 0xFFFFFFFFu) {
    Select(edit, edit.edit.caret, edit.edit.caret);
    return;
  }
  Select(edit, from, to);
}

LRESULT GetSelection(const Window& edit, WPARAM startOut, LPARAM endOut) {
  const DWORD start = static_cast<DWORD>(SelectionStart(edit));
  const DWORD end = static_cast<DWORD>(SelectionEnd(edit));
  if (startOut) *reinterpret_cast<DWORD*>(startOut) = start;
  if (endOut) *reinterpret_cast<DWORD*>(endOut) = end;
  if (start > 0xFFFF || end > 0xFFFF) return -1;
  return MAKELRESULT(static_cast<WORD>(start), static_cast<WORD>(end));
}

}  // namespace

namespace tarnik::posix_user {

LRESULT EditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  const WindowPtr edit = LookupOwnWindow(hwnd);
  if (!edit) return 0;
  switch (message) {
    case WM_GETDLGCODE:
      return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS | (IsMultiline(*edit) ? DLGC_WANTALLKEYS : 0);
    case WM_SETTEXT:
      edit->text = lParam ? reinterpret_cast<const char*>(lParam) : "";
      edit->edit.anchor = edit->edit.caret = 0;
      edit->edit.canUndo = false;
      NotifyChange(hwnd, PosixWindowChange::Text);
      if (!IsMultiline(*edit)) NotifyChanged(hwnd);
      return TRUE;
    case WM_CHAR:
      Type(hwnd, *edit, wParam);
      return 0;
    case WM_KEYDOWN:
      KeyDown(hwnd, *edit, wParam);
      return 0;
    case WM_LBUTTONDOWN:
      SetFocus(hwnd);
      return 0;
    case EM_GETSEL:
      return GetSelection(*edit, wParam, lParam);
    case EM_SETSEL:
      SetSelection(*edit, wParam, lParam);
      return 0;
    case EM_REPLACESEL:
      ReplaceSelection(hwnd, lParam ? reinterpret_cast<const char*>(lParam) : "", true);
      return 0;
    case EM_CANUNDO:
      return edit->edit.canUndo ? TRUE : FALSE;
    case EM_UNDO:
    case WM_UNDO:
      return Undo(hwnd, *edit);
    case EM_EMPTYUNDOBUFFER:
      edit->edit.canUndo = false;
      return 0;
    case WM_CLEAR:
      if (!(edit->style & ES_READONLY)) ReplaceSelection(hwnd, std::string(), false);
      return 0;
    case EM_LIMITTEXT:
      edit->edit.limit = wParam ? std::min<std::size_t>(wParam, kUnlimited) : kUnlimited;
      return 0;
    case EM_GETLIMITTEXT:
      return static_cast<LRESULT>(edit->edit.limit);
    case EM_SETREADONLY:
      edit->style = wParam ? (edit->style | ES_READONLY) : (edit->style & ~ES_READONLY);
      NotifyChange(hwnd, PosixWindowChange::State);
      return TRUE;
    case WM_SETFOCUS:
      NotifyParent(hwnd, EN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      NotifyParent(hwnd, EN_KILLFOCUS);
      return 0;
    case WM_SETFONT:
      edit->font = reinterpret_cast<HFONT>(wParam);
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(edit->font);
    default:
      return DefWindowProcA(hwnd, message, wParam, lParam);
  }
}

}  // namespace tarnik::posix_user
