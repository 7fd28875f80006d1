// Keyboard handling of dialogs: IsDialogMessageA and the tab and group order.
#include "dialog/dialog_manager.h"
#include "window/window_object.h"

#include <cctype>
#include <cstddef>
#include <string>

using namespace tarnik::posix_user;

namespace {

// Looks at the control's own style bits only, not at those of its parents.
bool Reachable(const Window& control) {
  return (control.style & WS_VISIBLE) && !(control.style & WS_DISABLED);
}

// Returns a copy, so callers can send messages while walking through it. A dialog that no longer
// exists gives an empty list.
std::vector<HWND> ChildrenOf(HWND dialog) {
  const WindowPtr window = LookupWindow(dialog);
  return window ? window->children : std::vector<HWND>{};
}

int IndexOf(const std::vector<HWND>& children, HWND hwnd) {
  for (std::size_t i = 0; i < children.size(); ++i)
    if (children[i] == hwnd) return static_cast<int>(i);
  return -1;
}

DWORD StyleOf(HWND hwnd) {
  const WindowPtr window = LookupWindow(hwnd);
  return window ? window->style : 0;
}

// Texts are UTF-8 (the subset's ANSI code page): one character is one to
// four bytes.
std::size_t CharacterLength(unsigned char lead) {
  // The lead byte tells the length: 0xD0 starts a two-byte character. ASCII and stray continuation
  // bytes count as one.
  return lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
}

// Case-folded as access keys compare: ASCII and Cyrillic letters.
std::string Folded(std::string character) {
  if (character.size() == 1) {
    // The cast to unsigned char is needed because tolower is undefined for negative values other
    // than EOF.
    character[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(character[0])));
    return character;
  }
  if (character.size() != 2) return character;
  // Two-byte UTF-8 is decoded, shifted to lower case and encoded again. Я is D0 AF, code 0x42F;
  // adding 0x20 gives 0x44F, which is written back as D1 8F.
  unsigned code = (static_cast<unsigned char>(character[0]) & 0x1Fu) << 6 |
                  (static_cast<unsigned char>(character[1]) & 0x3Fu);
  if (code >= 0x410 && code <= 0x42F)
    code += 0x20;  // А..Я
  else if (code >= 0x400 && code <= 0x40F)
    code += 0x50;  // Ѐ..Џ, Ё among them
  character[0] = static_cast<char>(0xC0 | (code >> 6));
  character[1] = static_cast<char>(0x80 | (code & 0x3F));
  return character;
}

// The character after the first single '&', folded; empty without one.
std::string AccessKeyOf(const std::string& text) {
  // The bound leaves out a '&' at the very end, which has no character after it. A double '&&' is
  // a literal ampersand and is skipped as a pair, so "Save && &Quit" gives "q".
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    if (text[i + 1] == '&') {
      ++i;
      continue;
    }
    return Folded(text.substr(i + 1, CharacterLength(static_cast<unsigned char>(text[i + 1]))));
  }
  return {};
}

// WM_CHAR and WM_SYSCHAR carry one byte each, as for an ANSI window on a
// multi-byte code page: the bytes of one character are gathered first.
// Empty while more bytes are due.
std::string GatherCharacter(WPARAM byte) {
  // Holds the bytes of an unfinished character between calls, one buffer for each thread.
  thread_local std::string pending;
  const auto c = static_cast<unsigned char>(byte & 0xFF);
  // An ASCII byte is complete by itself and drops any unfinished character before it.
  if (c < 0x80) {
    pending.clear();
    return std::string(1, static_cast<char>(c));
  }
  if (c >= 0xC0)
    pending.assign(1, static_cast<char>(c));
  else if (!pending.empty())
    pending += static_cast<char>(c);
  // A continuation byte without a lead byte also ends here with an empty result. For Я, the first
  // call stores D0 and returns empty; the second adds AF and returns both bytes.
  if (pending.empty() || pending.size() < CharacterLength(static_cast<unsigned char>(pending[0]))) return {};
  std::string character;
  character.swap(pending);
  return character;
}

// Group boxes are of the Button kind and so pass as well. Static texts with SS_NOPREFIX do not,
// since '&' is an ordinary character in them.
bool TakesAccessKeys(const Window& control, LRESULT code) {
  if (control.kind == PosixWindowKind::Static) {
    // Text statics only: left, centred, right, simple, no word wrap.
    const DWORD type = control.style & SS_TYPEMASK;
    const bool text =
        type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT || type == 0x0B || type == 0x0C;
    return (code & DLGC_STATIC) && text && !(control.style & SS_NOPREFIX);
  }
  return control.kind == PosixWindowKind::Button;
}

// The search begins after the control the key came from and wraps around, so controls that share a
// key can take turns. That control itself is tried last.
bool PressAccessKey(HWND dialog, HWND from, const std::string& character) {
  const std::string wanted = Folded(character);
  const std::vector<HWND> children = ChildrenOf(dialog);
  const int count = static_cast<int>(children.size());
  const int start = IndexOf(children, from);
  for (int step = 1; step <= count; ++step) {
    // With four children and the key coming from index 2, the order is 3, 0, 1, 2. If the key came
    // from the dialog itself, start is -1 and the first child tried is index 0.
    const HWND child = children[static_cast<std::size_t>((start + step + count) % count)];
    const WindowPtr control = LookupWindow(child);
    if (!control || !Reachable(*control)) continue;
    const LRESULT code = SendMessageA(child, WM_GETDLGCODE, 0, 0);
    // The callers pass a complete character, so wanted is not empty and a text without an access
    // key cannot match.
    if (!TakesAccessKeys(*control, code) || AccessKeyOf(control->text) != wanted) continue;
    if (code & DLGC_STATIC) {
      // A label or group box hands the key on to the control after it.
      if (const HWND next = GetNextDlgTabItem(dialog, child, FALSE))
        SendMessageA(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(next), TRUE);
    } else {
      SendMessageA(child, BM_CLICK, 0, 0);
    }
    return true;
  }
  return false;
}

void MoveInGroup(HWND dialog, const MSG& msg) {
  const bool previous = msg.wParam == VK_LEFT || msg.wParam == VK_UP;
  const HWND next = GetNextDlgGroupItem(dialog, msg.hwnd, previous);
  if (!next) return;
  // The comparison is exact, so only a radio button without further dialog code bits is handled
  // here. Other controls go through WM_NEXTDLGCTL, which also moves the default-button look.
  if (SendMessageA(next, WM_GETDLGCODE, msg.wParam, reinterpret_cast<LPARAM>(&msg)) ==
      (DLGC_BUTTON | DLGC_RADIOBUTTON)) {
    SetFocus(next);
    // An automatic radio button is selected by the arrow key itself, through a click that also
    // notifies the dialog. One already checked is not clicked again.
    if ((StyleOf(next) & BS_TYPEMASK) == BS_AUTORADIOBUTTON &&
        SendMessageA(next, BM_GETCHECK, 0, 0) != static_cast<LRESULT>(BST_CHECKED))
      SendMessageA(next, BM_CLICK, 0, 0);
  } else {
    SendMessageA(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(next), TRUE);
  }
}

// Enter goes to the focused button if it has the default look, then to the dialog's default id,
// and last to IDOK.
void PressEnter(HWND dialog) {
  const HWND focus = GetFocus();
  if (IsDescendant(dialog, focus) && (SendMessageA(focus, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON)) {
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID(focus)), BN_CLICKED),
                 reinterpret_cast<LPARAM>(focus));
    return;
  }
  const LRESULT defId = SendMessageA(dialog, DM_GETDEFID, 0, 0);
  if (HIWORD(defId) == DC_HASDEFID) {
    // If no control has the default id, the command is sent all the same, with a null handle. With
    // a disabled button nothing is sent, and IDOK is not tried instead.
    const HWND button = GetDlgItem(dialog, LOWORD(defId));
    // A disabled default button takes no Enter.
    if (!button || IsWindowEnabled(button))
      SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(LOWORD(defId), BN_CLICKED),
                   reinterpret_cast<LPARAM>(button));
    return;
  }
  SendMessageA(dialog, WM_COMMAND, IDOK, reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDOK)));
}

// True when the dialog manager consumed the key.
bool HandleKeyDown(HWND dialog, const MSG& msg, LRESULT code) {
  switch (msg.wParam) {
    case VK_TAB:
      if (code & DLGC_WANTTAB) return false;
      // GetKeyState is negative while Shift is held, which makes the move go backwards. The zero
      // lParam marks wParam as a direction and not a handle.
      SendMessageA(dialog, WM_NEXTDLGCTL, GetKeyState(static_cast<int>(VK_SHIFT)) < 0 ? 1 : 0, 0);
      return true;
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
      if (code & DLGC_WANTARROWS) return false;
      MoveInGroup(dialog, msg);
      return true;
    case VK_ESCAPE:
    case 0x03:  // VK_CANCEL
      // Sent whether or not the dialog has a Cancel button, so Escape also reaches dialogs without
      // one.
      SendMessageA(dialog, WM_COMMAND, IDCANCEL, reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDCANCEL)));
      return true;
    case VK_RETURN:
    case 0x2B:  // VK_EXECUTE
      PressEnter(dialog);
      return true;
    default:
      return false;
  }
}

}  // namespace

// TRUE means that the message is finished with, either used as a dialog key or translated and
// dispatched here, so the message loop must not dispatch it again. FALSE is for a null message, a
// dialog that is not found, or a message meant for a window outside the dialog.
BOOL IsDialogMessageA(HWND dialog, LPMSG msg) {
  if (!msg || !LookupOwnWindow(dialog)) return FALSE;
  if (msg->hwnd != dialog && !IsDescendant(dialog, msg->hwnd)) return FALSE;
  switch (msg->message) {
    case WM_KEYDOWN: {
      // The focused control sees the message itself with WM_GETDLGCODE, so its answer can depend
      // on the key. DLGC_WANTMESSAGE keeps the key from the dialog manager altogether.
      const LRESULT code = SendMessageA(msg->hwnd, WM_GETDLGCODE, msg->wParam, reinterpret_cast<LPARAM>(msg));
      if (!(code & DLGC_WANTMESSAGE) && HandleKeyDown(dialog, *msg, code)) return TRUE;
      break;
    }
    case WM_CHAR: {
      const LRESULT code = SendMessageA(msg->hwnd, WM_GETDLGCODE, msg->wParam, reinterpret_cast<LPARAM>(msg));
      // A control that takes characters, such as an edit, gets them as typing and not as access
      // keys.
      if (code & (DLGC_WANTCHARS | DLGC_WANTMESSAGE)) break;
      if (msg->wParam == '\t' && (code & DLGC_WANTTAB)) break;
      const std::string character = GatherCharacter(msg->wParam);
      // An empty character means more bytes are due, so this byte is used up without being
      // dispatched.
      if (character.empty() || PressAccessKey(dialog, msg->hwnd, character)) return TRUE;
      break;
    }
    case WM_SYSCHAR: {
      // The control is not asked for its dialog code here, so Alt with an access key works even
      // while an edit has the focus.
      const std::string character = GatherCharacter(msg->wParam);
      if (character.empty() || PressAccessKey(dialog, msg->hwnd, character)) return TRUE;
      break;
    }
    default:
      break;
  }
  TranslateMessage(msg);
  DispatchMessageA(msg);
  return TRUE;
}

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
  const std::vector<HWND> children = ChildrenOf(dialog);
  const int count = static_cast<int>(children.size());
  auto isStop = [](HWND hwnd) {
    const WindowPtr window = LookupWindow(hwnd);
    return window && Reachable(*window) && (window->style & WS_TABSTOP);
  };
  const int at = IndexOf(children, control);
  // A control that is null or not a direct child gives no starting point, so the first tab stop is
  // returned, or the last one when going backwards.
  if (at < 0) {
    for (int i = 0; i < count; ++i) {
      const HWND candidate = children[static_cast<std::size_t>(previous ? count - 1 - i : i)];
      if (isStop(candidate)) return candidate;
    }
    return nullptr;
  }
  for (int step = 1; step <= count; ++step) {
    // The remainder of a negative number is negative in C++, so count is added and the remainder
    // taken again. Going back from index 0 of 5 gives -1, then 4.
    const int i = ((previous ? at - step : at + step) % count + count) % count;
    if (isStop(children[static_cast<std::size_t>(i)])) return children[static_cast<std::size_t>(i)];
  }
  // Without any tab stop the caller gets its own control back, not null.
  return control;
}

HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous) {
  const std::vector<HWND> children = ChildrenOf(dialog);
  if (children.empty()) return nullptr;
  // Without a starting control the first child is returned as it is, even if hidden or disabled.
  if (!control) return children.front();
  const int at = IndexOf(children, control);
  if (at < 0) return nullptr;
  // The group runs from the nearest WS_GROUP control at or before it to
  // the next WS_GROUP control.
  int first = at;
  while (first > 0 && !(StyleOf(children[static_cast<std::size_t>(first)]) & WS_GROUP)) --first;
  // The search for the end starts behind the control, so a WS_GROUP on the control itself opens
  // its group and does not close it.
  int end = at + 1;
  while (end < static_cast<int>(children.size()) &&
         !(StyleOf(children[static_cast<std::size_t>(end)]) & WS_GROUP))
    ++end;
  const int size = end - first;
  for (int step = 1; step < size; ++step) {
    // The offset wraps within the group. For a group at indexes 2 to 4 and a control at 4, the
    // next offset is (2 + 1) % 3 = 0, which is index 2.
    const int offset = ((at - first + (previous ? -step : step)) % size + size) % size;
    const HWND candidate = children[static_cast<std::size_t>(first + offset)];
    const WindowPtr window = LookupWindow(candidate);
    if (window && Reachable(*window)) return candidate;
  }
  // When no other member of the group can be reached, the control itself is the answer.
  return control;
}
