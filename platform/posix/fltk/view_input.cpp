/*
 * Turns FLTK events into closures on a queue in the shared view state; each closure made here
 * posts at most one Win32 message once RunNextInput takes it off, oldest first. Key and character
 * closures look up their target window only when they run, while mouse closures carry theirs
 * along. QueueKeyEvent chooses between virtual-key messages, typed text and Alt characters, and
 * keeps the held flags that QueueModifierRelease reads. Key codes and text are copied out of FLTK
 * before queueing, because its event functions describe only the current event.
 */
#include "view_input.h"

#include "view_state.h"

#include <FL/Enumerations.H>
#include <FL/Fl.H>

#include <deque>

namespace tarnik::fltk_view {

namespace {

// Virtual-key codes this file needs beyond the common header's.
constexpr WPARAM kVkInsert = 0x2D;
constexpr WPARAM kVkF1 = 0x70;
constexpr WPARAM kVkNumpad0 = 0x60;
constexpr WPARAM kMouseLeft = 0x0001;   // MK_LBUTTON
constexpr WPARAM kMouseRight = 0x0002;  // MK_RBUTTON

std::deque<std::function<void()>>& Pending() { return ViewState().pendingInput; }

struct KeyMapping {
  int flKey;
  WPARAM vk;
};

// Keys that do something of their own, whatever text they give.
constexpr KeyMapping kSpecialKeys[] = {
    {FL_Tab, VK_TAB},
    {FL_Enter, VK_RETURN},
    {FL_KP_Enter, VK_RETURN},
    {FL_Escape, VK_ESCAPE},
    {FL_BackSpace, VK_BACK},
    {FL_Delete, VK_DELETE},
    {FL_Insert, kVkInsert},
    {FL_Left, VK_LEFT},
    {FL_Up, VK_UP},
    {FL_Right, VK_RIGHT},
    {FL_Down, VK_DOWN},
    {FL_Home, VK_HOME},
    {FL_End, VK_END},
    {FL_Page_Up, VK_PRIOR},
    {FL_Page_Down, VK_NEXT},
    {FL_Shift_L, VK_SHIFT},
    {FL_Shift_R, VK_SHIFT},
    {FL_Control_L, VK_CONTROL},
    {FL_Control_R, VK_CONTROL},
    {FL_Alt_L, VK_MENU},
    {FL_Alt_R, VK_MENU},
    {' ', VK_SPACE},
};

// The US-keyboard punctuation keys, for combinations with Ctrl or Alt.
constexpr KeyMapping kPunctuationKeys[] = {
    {';', 0xBA}, {'=', 0xBB}, {',', 0xBC},  {'-', 0xBD}, {'.', 0xBE},  {'/', 0xBF},
    {'`', 0xC0}, {'[', 0xDB}, {'\\', 0xDC}, {']', 0xDD}, {'\'', 0xDE},
};

WPARAM SpecialKey(int key) {
  for (const KeyMapping& m : kSpecialKeys)
    if (m.flKey == key) return m.vk;
  // Function keys are consecutive in both numberings: FL_F + 5 gives 0x70 + 4 = 0x74. Zero means
  // that the key is not special.
  if (key >= FL_F + 1 && key <= FL_F + 12) return kVkF1 + static_cast<WPARAM>(key - FL_F - 1);
  return 0;
}

// Consulted only with Alt or Ctrl down; otherwise these keys are left to the text path. Letters
// become their upper-case code, so 'q' gives 'Q', and keypad 7 gives 0x60 + 7 = 0x67.
WPARAM CharacterKey(int key) {
  if (key >= 'a' && key <= 'z') return static_cast<WPARAM>(key - 'a' + 'A');
  if (key >= '0' && key <= '9') return static_cast<WPARAM>(key);
  if (key >= FL_KP + '0' && key <= FL_KP + '9') return kVkNumpad0 + static_cast<WPARAM>(key - FL_KP - '0');
  for (const KeyMapping& m : kPunctuationKeys)
    if (m.flKey == key) return m.vk;
  return 0;
}

// Empty text counts as ASCII, so an Alt combination that gives no text still goes on to
// CharacterKey.
bool IsAscii(const char* text, int length) {
  for (int i = 0; i < length; ++i)
    if (static_cast<unsigned char>(text[i]) >= 0x80) return false;
  return true;
}

// Keys go to the focus window when they are read, else the active window.
HWND KeyboardTarget() {
  const HWND focus = GetFocus();
  return focus ? focus : GetActiveWindow();
}

void QueueKeyMessage(UINT message, WPARAM vk) {
  QueueInput([message, vk] {
    // With neither a focus nor an active window at this moment the message is dropped. The final 1
    // is the repeat count.
    if (const HWND target = KeyboardTarget()) PostMessageA(target, message, vk, 1);
  });
}

// The index into the held array; kModifiers in QueueModifierRelease must keep the same order.
int ModifierIndex(WPARAM vk) {
  switch (vk) {
    case VK_SHIFT:
      return 0;
    case VK_CONTROL:
      return 1;
    case VK_MENU:
      return 2;
    default:
      return -1;
  }
}

}  // namespace

void QueueInput(std::function<void()> action) { Pending().push_back(std::move(action)); }

bool RunNextInput() {
  auto& pending = Pending();
  if (pending.empty()) return false;
  // Taken off the queue before it runs, so that anything the action queues, or a nested call,
  // finds the queue without it.
  std::function<void()> action = std::move(pending.front());
  pending.pop_front();
  action();
  return true;
}

void QueueKeyEvent(bool down) {
  const int key = Fl::event_key();
  const int state = Fl::event_state();
  const bool alt = (state & FL_ALT) != 0;
  const bool control = (state & FL_CTRL) != 0;
  WPARAM vk = SpecialKey(key);
  if (!vk && alt && !control && down && !IsAscii(Fl::event_text(), Fl::event_length())) {
    // Alt with a letter beyond ASCII (a Cyrillic layout): the letter itself
    // is the access key, as WM_SYSCHAR brings it on Windows.
    QueueSystemCharacters(std::string(Fl::event_text(), static_cast<std::size_t>(Fl::event_length())));
    return;
  }
  if (!vk && (alt || control)) vk = CharacterKey(key);
  if (!vk) {
    // A key that types: its text, in the keyboard layout of the user.
    if (down && Fl::event_length() > 0)
      QueueTypedText(std::string(Fl::event_text(), static_cast<std::size_t>(Fl::event_length())));
    return;
  }
  const int modifier = ModifierIndex(vk);
  // Recorded when the message is queued, not when it is posted; a release queued later still comes
  // after the press.
  if (modifier >= 0) ViewState().held[modifier] = down;
  // With Alt held (and not Ctrl, which makes AltGr), keys are system keys.
  const bool system = (alt && !control) || (vk == VK_MENU && !control);
  // Alt+F4 goes out as WM_SYSKEYDOWN, Ctrl+Alt+Q as WM_KEYDOWN. The Alt key is tested by its own
  // code as well, because X reports the modifiers as they were before the event.
  const UINT message = down ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
  QueueKeyMessage(message, vk);
}

void QueueTypedText(const std::string& text) {
  for (unsigned char c : text) {
    // Drops control characters; the bytes of a multi-byte UTF-8 letter are all 0x80 or above and
    // pass. The unsigned type keeps such a byte from being sign-extended in wParam.
    if (c < 0x20 || c == 0x7F) continue;
    QueueInput([c] {
      if (const HWND target = KeyboardTarget()) PostMessageA(target, WM_CHAR, c, 1);
    });
  }
}

void QueueSystemCharacters(const std::string& text) {
  for (unsigned char c : text)
    QueueInput([c] {
      if (const HWND target = KeyboardTarget()) PostMessageA(target, WM_SYSCHAR, c, 1);
    });
}

void QueueModifierRelease() {
  constexpr WPARAM kModifiers[] = {VK_SHIFT, VK_CONTROL, VK_MENU};
  for (int i = 0; i < 3; ++i)
    if (ViewState().held[i]) {
      // Cleared at once, so a second call queues no second key-up.
      ViewState().held[i] = false;
      QueueKeyMessage(i == 2 ? WM_SYSKEYUP : WM_KEYUP, kModifiers[i]);
    }
}

void QueueMouse(HWND hwnd, UINT message, int x, int y) {
  const WPARAM buttons = message == WM_LBUTTONDOWN ? kMouseLeft : message == WM_RBUTTONDOWN ? kMouseRight : 0;
  // The casts keep the low 16 bits: an x of -3 travels as 0xFFFD and is -3 again when read as a
  // signed 16-bit value.
  QueuePost(hwnd, message, buttons, MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)));
}

void QueuePost(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  QueueInput([=] {
    // Checked when the action runs, since the window may be destroyed while the input waits.
    if (IsWindow(hwnd)) PostMessageA(hwnd, message, wParam, lParam);
  });
}

}  // namespace tarnik::fltk_view
