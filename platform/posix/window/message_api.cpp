// Sending, posting and reading messages; timers; the translation of keys.
#include "window/message_queue.h"
#include "window/window_object.h"
#include "window/window_paint.h"

namespace tarnik::posix_user {

namespace {

HWND const kThreadMessagesOnly = reinterpret_cast<HWND>(static_cast<INT_PTR>(-1));
HWND const kBroadcast = reinterpret_cast<HWND>(static_cast<UINT_PTR>(0xFFFF));

// Key state changes when a key message is removed from the queue, not when it is posted, so
// GetKeyState matches the message the thread is handling. A peek without removal must not come
// here, or one press would count twice.
void TrackKeyState(const MSG& msg) {
  const bool down = msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN;
  const bool up = msg.message == WM_KEYUP || msg.message == WM_SYSKEYUP;
  if (!down && !up) return;
  BYTE& key = CurrentThread().keys[msg.wParam & 0xFF];
  if (down) {
    // Auto-repeat sends further key-downs while the key is held, and only the first may flip the
    // toggle. Starting from 0x00, a press gives 0x81, release 0x01, the next press 0x80, release
    // 0x00.
    if (!(key & 0x80)) key ^= 0x01;  // toggle state, as Caps Lock keeps it
    key |= 0x80;
  } else {
    key &= static_cast<BYTE>(~0x80);
  }
}

// The order of the checks is the priority: posted messages, then quit, then painting, then timers.
// A steady stream of posted messages therefore holds back the later kinds.
bool PeekInternal(MSG* msg, HWND hwnd, UINT first, UINT last, bool remove) {
  const auto queue = CurrentQueue();
  EndSessionIfSignalled(*queue);
  const MessageFilter filter{hwnd, first, last};
  if (queue->TakePosted(filter, remove, msg)) {
    if (remove) TrackKeyState(*msg);
    return true;
  }
  // Quit comes after posted messages, so whatever the filter accepts is read before the loop ends.
  if (queue->TakeQuit(filter, remove, msg)) return true;
  if (FindWindowToPaint(filter, msg)) return true;
  if (queue->TakeTimer(filter, remove, msg)) {
    // TakeTimer fills in a fresh MSG whose time is zero, so the stamp is added here.
    msg->time = TickCountNow();
    return true;
  }
  return false;
}

bool ValidFilterWindow(HWND hwnd) { return !hwnd || hwnd == kThreadMessagesOnly || LookupOwnWindow(hwnd); }

// The character a key gives on a US keyboard, or 0.
char CharacterOfKey(WPARAM key, bool shift, bool control, bool capsLock) {
  if (key >= 'A' && key <= 'Z') {
    // Control turns letters into codes 1 to 26 whatever Shift and Caps Lock say: 'C' gives 3.
    if (control) return static_cast<char>(key - 'A' + 1);
    // Shift and Caps Lock cancel each other, so with both on the letter is lower case.
    const bool upper = shift != capsLock;
    return static_cast<char>(upper ? key : key - 'A' + 'a');
  }
  // With Control down, keys other than letters give no character, and that includes Enter, Tab and
  // Backspace.
  if (control) return 0;
  // The digit indexes the string of shifted characters: '1' picks index 1, which is '!'.
  if (key >= '0' && key <= '9') return shift ? ")!@#$%^&*("[key - '0'] : static_cast<char>(key);
  if (key >= 0x60 && key <= 0x69)  // numeric keypad
    return static_cast<char>('0' + (key - 0x60));
  struct Mapping {
    WPARAM key;
    char plain;
    char shifted;
  };
  static const Mapping mappings[] = {
      {VK_SPACE, ' ', ' '}, {VK_BACK, '\b', '\b'}, {VK_TAB, '\t', '\t'}, {VK_RETURN, '\r', '\r'},
      {VK_ESCAPE, 27, 27},  {0x6A, '*', '*'},      {0x6B, '+', '+'},     {0x6D, '-', '-'},
      {0x6E, '.', '.'},     {0x6F, '/', '/'},      {0xBA, ';', ':'},     {0xBB, '=', '+'},
      {0xBC, ',', '<'},     {0xBD, '-', '_'},      {0xBE, '.', '>'},     {0xBF, '/', '?'},
      {0xC0, '`', '~'},     {0xDB, '[', '{'},      {0xDC, '\\', '|'},    {0xDD, ']', '}'},
      {0xDE, '\'', '"'},
  };
  for (const Mapping& m : mappings)
    if (m.key == key) return shift ? m.shifted : m.plain;
  return 0;
}

}  // namespace

}  // namespace tarnik::posix_user

using namespace tarnik::posix_user;

LRESULT CallWindowProcA(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return proc ? proc(hwnd, message, wParam, lParam) : 0;
}

LRESULT SendMessageA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // Messages to windows of other threads are not delivered: every window
  // of the program lives on its window thread.
  const WindowPtr window = LookupOwnWindow(hwnd);
  if (!window) return 0;
  // The local pointer keeps the window object alive during the call, even if the procedure
  // destroys the window.
  return CallWindowProcA(window->proc, hwnd, message, wParam, lParam);
}

// Unlike SendMessageA, this reaches windows of other threads, because each window carries the
// queue of the thread that made it. A null window posts to the calling thread's own queue.
BOOL PostMessageA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  MSG msg = {hwnd, message, wParam, lParam, TickCountNow(), {0, 0}};
  if (!hwnd) {
    CurrentQueue()->Post(msg);
    return TRUE;
  }
  if (hwnd == kBroadcast) {
    // A window that has gone by its turn only sets the last error; the broadcast still returns
    // TRUE.
    for (HWND top : AllTopLevelWindows()) PostMessageA(top, message, wParam, lParam);
    return TRUE;
  }
  const WindowPtr window = LookupWindow(hwnd);
  if (!window) {
    SetLastErrorValue(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  window->queue->Post(msg);
  return TRUE;
}

void PostQuitMessage(int exitCode) { CurrentQueue()->PostQuit(exitCode); }

BOOL PeekMessageA(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT remove) {
  if (!msg || !ValidFilterWindow(hwnd)) return FALSE;
  return PeekInternal(msg, hwnd, filterMin, filterMax, (remove & PM_REMOVE) != 0) ? TRUE : FALSE;
}

BOOL GetMessageA(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax) {
  // The error value -1 is not zero, so a loop that merely tests for nonzero would carry on after
  // it.
  if (!msg || !ValidFilterWindow(hwnd)) return -1;
  const auto queue = CurrentQueue();
  const MessageFilter filter{hwnd, filterMin, filterMax};
  for (;;) {
    if (PeekInternal(msg, hwnd, filterMin, filterMax, true)) return msg->message == WM_QUIT ? FALSE : TRUE;
    // Wait may return after a wake, a timeout or a message the filter refuses, so the queue is
    // read again each time. The timeout follows the timers this filter accepts.
    queue->Wait(queue->MillisecondsToNextTimer(filter));
  }
}

// Call this between reading a key message and dispatching it, as it relies on the key state
// recorded at removal. The character is posted, not sent, so it arrives in a later read.
BOOL TranslateMessage(const MSG* msg) {
  if (!msg) return FALSE;
  const bool keyDown = msg->message == WM_KEYDOWN || msg->message == WM_SYSKEYDOWN;
  if (!keyDown) return msg->message == WM_KEYUP || msg->message == WM_SYSKEYUP;
  const bool shift = GetKeyState(static_cast<int>(VK_SHIFT)) < 0;
  const bool control = GetKeyState(static_cast<int>(VK_CONTROL)) < 0;
  const bool capsLock = (GetKeyState(0x14) & 1) != 0;
  const char c = CharacterOfKey(msg->wParam, shift, control, capsLock);
  if (c != 0)
    PostMessageA(msg->hwnd, msg->message == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR, static_cast<unsigned char>(c),
                 msg->lParam);
  return TRUE;
}

LRESULT DispatchMessageA(const MSG* msg) {
  if (!msg) return 0;
  if (msg->message == WM_TIMER && msg->lParam) {
    // Only a procedure registered for this timer is called.
    auto proc = reinterpret_cast<TIMERPROC>(msg->lParam);
    // A timer killed after its message was read no longer matches, so its procedure is not run. A
    // WM_TIMER without a procedure goes to the window below.
    if (CurrentQueue()->IsTimerProc(msg->hwnd, msg->wParam, proc))
      proc(msg->hwnd, WM_TIMER, msg->wParam, TickCountNow());
    return 0;
  }
  if (!msg->hwnd) return 0;
  const WindowPtr window = LookupOwnWindow(msg->hwnd);
  if (!window) return 0;
  return CallWindowProcA(window->proc, msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc) {
  // The timer is kept in the calling thread's queue, so the window has to belong to that thread.
  if (hwnd && !LookupOwnWindow(hwnd)) return 0;
  return CurrentQueue()->SetTimer(hwnd, id, elapse, proc);
}

BOOL KillTimer(HWND hwnd, UINT_PTR id) {
  if (hwnd && !LookupOwnWindow(hwnd)) return FALSE;
  return CurrentQueue()->KillTimer(hwnd, id) ? TRUE : FALSE;
}

SHORT GetKeyState(int virtualKey) {
  const BYTE state = CurrentThread().keys[virtualKey & 0xFF];
  // A key that is down makes the result negative, which is what callers test: down and toggled
  // gives 0xFF81, or -127, and toggled alone gives 1.
  return static_cast<SHORT>(((state & 0x80) ? 0xFF80 : 0) | (state & 0x01));
}
