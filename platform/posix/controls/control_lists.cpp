// Combo boxes (drop-down lists), and the item list they share with list boxes
// and ComboBoxEx32.
#include "controls/control_list_items.h"
#include "window/window_create.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <strings.h>

using namespace tarnik::posix_user;

namespace tarnik::posix_user::list_items {

namespace {

// The index is unsigned, so -1 turns into a huge number and fails the same single test.
bool Valid(const ListState& list, WPARAM index) {
  return static_cast<std::size_t>(index) < list.items.size();
}

// Keeps the low 32 bits as a signed number, so that -1 is recognised whether it was widened to 64
// bits with its sign or as 0xFFFFFFFF.
int AsInt(WPARAM value) { return static_cast<int>(static_cast<std::int32_t>(value)); }

}  // namespace

std::string TextOf(LPARAM text) { return text ? reinterpret_cast<const char*>(text) : ""; }

// Where a sorted list takes a new text: after the equal ones.
std::size_t SortedPosition(const ListState& list, const std::string& text) {
  // A linear scan that ignores case and stops at the first greater item, so it relies on the list
  // being in order already. In "Alpha", "beta", "Gamma" the text "Beta" goes to 2.
  std::size_t at = 0;
  while (at < list.items.size() && strcasecmp(list.items[at].c_str(), text.c_str()) <= 0) ++at;
  return at;
}

LRESULT Insert(Window& window, int index, const std::string& text) {
  ListState& list = window.list;
  // An index equal to the count is allowed and appends, just as -1 does.
  if (index < -1 || index > static_cast<int>(list.items.size())) return CB_ERR;
  const std::size_t at = index == -1 ? list.items.size() : static_cast<std::size_t>(index);
  list.items.insert(list.items.begin() + static_cast<std::ptrdiff_t>(at), text);
  // Keeps the same item selected. With selection 2, an insertion at 1 or 2 moves it to 3 and one
  // at 3 leaves it; no selection (-1) is below every position and stays.
  if (list.selection >= static_cast<int>(at)) ++list.selection;
  NotifyChange(window.handle, PosixWindowChange::State);
  return static_cast<LRESULT>(at);
}

namespace {

// Returns the number of items left. Deleting the selected item clears the selection, and deleting
// one before it moves the index down: selection 2 becomes 1 when item 0 goes.
LRESULT Delete(Window& window, WPARAM index) {
  ListState& list = window.list;
  if (!Valid(list, index)) return CB_ERR;
  const int at = static_cast<int>(index);
  list.items.erase(list.items.begin() + at);
  if (list.selection == at)
    list.selection = -1;
  else if (list.selection > at)
    --list.selection;
  NotifyChange(window.handle, PosixWindowChange::State);
  return static_cast<LRESULT>(list.items.size());
}

// Copies the text with its terminating zero but returns the length without it. The buffer's size
// is not known here: the caller must provide at least CB_GETLBTEXTLEN + 1 bytes.
LRESULT GetItem(const ListState& list, WPARAM index, LPARAM buffer) {
  if (!Valid(list, index) || !buffer) return CB_ERR;
  const std::string& text = list.items[index];
  std::memcpy(reinterpret_cast<char*>(buffer), text.c_str(), text.size() + 1);
  return static_cast<LRESULT>(text.size());
}

// Looks at each item once, beginning after start and wrapping round, so start itself comes last.
// Case is ignored; without exact, the wanted text need only be a prefix, and an empty one matches
// the first item looked at.
LRESULT Find(const ListState& list, WPARAM start, LPARAM text, bool exact) {
  const std::string wanted = TextOf(text);
  const std::size_t count = list.items.size();
  // A start of -1 or outside the list begins at 0. With three items, start 1 gives the order 2, 0,
  // 1; start 2 gives first = 3, which the remainder below turns into 0.
  const std::size_t first = AsInt(start) < 0 || !Valid(list, start) ? 0 : static_cast<std::size_t>(start) + 1;
  for (std::size_t step = 0; step < count; ++step) {
    const std::size_t i = (first + step) % count;
    const std::string& item = list.items[i];
    const bool match = exact ? strcasecmp(item.c_str(), wanted.c_str()) == 0
                             : strncasecmp(item.c_str(), wanted.c_str(), wanted.size()) == 0;
    if (match) return static_cast<LRESULT>(i);
  }
  return CB_ERR;
}

}  // namespace

// Does not check the index; callers pass a valid one or -1. It reports a text change too, because
// the window's text is that of the selected item, and sends the parent nothing.
void SetSelection(Window& window, int index) {
  if (window.list.selection != index) {
    window.list.selection = index;
    NotifyChange(window.handle, PosixWindowChange::State);
    NotifyChange(window.handle, PosixWindowChange::Text);
  }
}

// Messages lists of all three kinds answer alike, with CB_* numbers.
bool CommonListMessage(Window& window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  ListState& list = window.list;
  switch (message) {
    case CB_ADDSTRING: {
      const std::string text = TextOf(lParam);
      // The kind is tested first because CBS_SORT has its meaning only in a combo box's style; the
      // other kinds append here.
      const bool sorted = window.kind == PosixWindowKind::ComboBox && (window.style & CBS_SORT);
      *result = Insert(window, sorted ? static_cast<int>(SortedPosition(list, text)) : -1, text);
      return true;
    }
    case CB_INSERTSTRING:
      *result = Insert(window, AsInt(wParam), TextOf(lParam));
      return true;
    case CB_DELETESTRING:
      *result = Delete(window, wParam);
      return true;
    case CB_RESETCONTENT:
      // The selection must go with the items, since WM_GETTEXT uses any index that is not negative
      // without a further check.
      list.items.clear();
      list.selection = -1;
      NotifyChange(window.handle, PosixWindowChange::State);
      *result = TRUE;
      return true;
    case CB_GETCOUNT:
      *result = static_cast<LRESULT>(list.items.size());
      return true;
    case CB_GETCURSEL:
      *result = list.selection >= 0 ? list.selection : CB_ERR;
      return true;
    case CB_SETCURSEL:
      // Out of range is refused and keeps the selection; -1 clears it.
      if (AsInt(wParam) == -1) {
        SetSelection(window, -1);
        *result = CB_ERR;
      } else if (!Valid(list, wParam)) {
        *result = CB_ERR;
      } else {
        SetSelection(window, static_cast<int>(wParam));
        *result = static_cast<LRESULT>(wParam);
      }
      return true;
    case CB_GETLBTEXT:
      *result = GetItem(list, wParam, lParam);
      return true;
    case CB_GETLBTEXTLEN:
      *result = Valid(list, wParam) ? static_cast<LRESULT>(list.items[wParam].size()) : CB_ERR;
      return true;
    case CB_FINDSTRING:
      *result = Find(list, wParam, lParam, false);
      return true;
    case CB_FINDSTRINGEXACT:
      *result = Find(list, wParam, lParam, true);
      return true;
    case CB_SELECTSTRING: {
      // Searches by prefix. When nothing matches, the old selection stays and CB_ERR is returned.
      const LRESULT found = Find(list, wParam, lParam, false);
      if (found != CB_ERR) SetSelection(window, static_cast<int>(found));
      *result = found;
      return true;
    }
    case WM_GETTEXT:
      *result = list.selection >= 0
                    ? CopyText(list.items[static_cast<std::size_t>(list.selection)], wParam, lParam)
                    : CopyText(std::string(), wParam, lParam);
      return true;
    case WM_GETTEXTLENGTH:
      *result = list.selection >= 0
                    ? static_cast<LRESULT>(list.items[static_cast<std::size_t>(list.selection)].size())
                    : 0;
      return true;
    case WM_SETFONT:
      window.font = reinterpret_cast<HFONT>(wParam);
      *result = 0;
      return true;
    case WM_GETFONT:
      *result = reinterpret_cast<LRESULT>(window.font);
      return true;
    default:
      return false;
  }
}

}  // namespace tarnik::posix_user::list_items

namespace {

using namespace tarnik::posix_user::list_items;

// A selection the user made: Windows reports it even when it did not move.
void UserSelects(HWND hwnd, Window& combo, int index) {
  SetSelection(combo, index);
  // With the list open, CBN_SELENDOK waits until ShowDropDown closes it; with the list closed, the
  // choice is final at once.
  if (!combo.list.dropped) NotifyParent(hwnd, CBN_SELENDOK);
  if (IsWindow(hwnd)) NotifyParent(hwnd, CBN_SELCHANGE);
}

void ShowDropDown(HWND hwnd, Window& combo, bool drop, bool accepted = true) {
  // Asking for the state the list already has sends nothing, so Return, Escape or a lost focus on
  // a closed list has no effect here.
  if (combo.list.dropped == drop) return;
  if (drop) {
    // The parent is told before the list counts as open, which lets its handler fill the items
    // first.
    NotifyParent(hwnd, CBN_DROPDOWN);
    combo.list.dropped = true;
  } else {
    // Cleared before the notifications, so that a handler which causes another close, for example
    // by moving the focus, returns at the test above instead of notifying twice.
    combo.list.dropped = false;
    NotifyParent(hwnd, accepted ? CBN_SELENDOK : CBN_SELENDCANCEL);
    NotifyParent(hwnd, CBN_CLOSEUP);
  }
  NotifyChange(hwnd, PosixWindowChange::State);
}

void ComboKey(HWND hwnd, Window& combo, WPARAM key) {
  const int count = static_cast<int>(combo.list.items.size());
  const int current = combo.list.selection;
  int next;
  switch (key) {
    case VK_DOWN:
    case VK_RIGHT:
      // Stops at the last item without wrapping: with three items, 2 stays 2. Without a selection,
      // an arrow key in either direction picks item 0.
      next = current < 0 ? 0 : std::min(current + 1, count - 1);
      break;
    case VK_UP:
    case VK_LEFT:
      next = current < 0 ? 0 : std::max(current - 1, 0);
      break;
    case VK_HOME:
      next = 0;
      break;
    case VK_END:
      next = count - 1;
      break;
    case VK_F4:
      ShowDropDown(hwnd, combo, !combo.list.dropped);
      return;
    case VK_RETURN:
      ShowDropDown(hwnd, combo, false);
      return;
    case VK_ESCAPE:
      ShowDropDown(hwnd, combo, false, false);
      return;
    default:
      return;
  }
  // An empty list must not get here with next, which can be -1 or 0 without any item behind it. At
  // either end of a filled list the unchanged selection is still reported.
  if (count > 0) UserSelects(hwnd, combo, next);
}

void ComboCharacter(HWND hwnd, Window& combo, WPARAM character) {
  const int c = std::tolower(static_cast<int>(character & 0xFF));
  const int count = static_cast<int>(combo.list.items.size());
  for (int step = 1; step <= count; ++step) {
    // Starts after the selection and wraps, so typing the same letter again steps through the
    // items that begin with it. With three items, selection 1 gives 2, 0, 1, and no selection (-1)
    // gives 0, 1, 2.
    const int i = (combo.list.selection + step + count) % count;
    const std::string& item = combo.list.items[static_cast<std::size_t>(i)];
    if (!item.empty() && std::tolower(static_cast<unsigned char>(item[0])) == c) {
      UserSelects(hwnd, combo, i);
      return;
    }
  }
}

}  // namespace

namespace tarnik::posix_user {

// Handles the keyboard, focus and drop-down itself, then offers the message to the shared list
// code, and passes what that declines to the default procedure.
LRESULT ComboBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  const WindowPtr combo = LookupOwnWindow(hwnd);
  if (!combo) return 0;
  LRESULT result = 0;
  switch (message) {
    case WM_GETDLGCODE: {
      LRESULT code = DLGC_WANTCHARS | DLGC_WANTARROWS;
      const MSG* msg = reinterpret_cast<const MSG*>(lParam);
      // lParam may carry the key message being asked about. While the list is open the combo box
      // claims Return and Escape, which close it; otherwise the dialog manager would use them for
      // the default or cancel button.
      if (msg && combo->list.dropped && msg->message == WM_KEYDOWN &&
          (msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE))
        code |= DLGC_WANTMESSAGE;
      return code;
    }
    case WM_KEYDOWN:
      ComboKey(hwnd, *combo, wParam);
      return 0;
    case WM_SYSKEYDOWN:
      // Alt with the up or down arrow opens or closes the list, as F4 does.
      if (wParam == VK_DOWN || wParam == VK_UP) {
        ShowDropDown(hwnd, *combo, !combo->list.dropped);
        return 0;
      }
      return DefWindowProcA(hwnd, message, wParam, lParam);
    case WM_CHAR:
      ComboCharacter(hwnd, *combo, wParam);
      return 0;
    case WM_LBUTTONDOWN:
      SetFocus(hwnd);
      ShowDropDown(hwnd, *combo, !combo->list.dropped);
      return 0;
    case CB_SHOWDROPDOWN:
      ShowDropDown(hwnd, *combo, wParam != 0);
      return TRUE;
    case CB_GETDROPPEDSTATE:
      return combo->list.dropped ? TRUE : FALSE;
    case WM_SETTEXT:
      return CB_ERR;  // a drop-down list shows only its items
    case WM_SETFOCUS:
      NotifyParent(hwnd, CBN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      // Closes an open list as accepted, so CBN_SELENDOK and CBN_CLOSEUP reach the parent before
      // CBN_KILLFOCUS. Their handlers may destroy the window, hence the test that follows.
      ShowDropDown(hwnd, *combo, false);
      if (IsWindow(hwnd)) NotifyParent(hwnd, CBN_KILLFOCUS);
      return 0;
    default:
      if (CommonListMessage(*combo, message, wParam, lParam, &result)) return result;
      return DefWindowProcA(hwnd, message, wParam, lParam);
  }
}

}  // namespace tarnik::posix_user
