// The user's input on its way to the window manager. Input waits in a queue
// of the view and goes on, one event at a time, only when the window
// manager's own queue has run dry: a key thus reaches the window that has
// the focus when the key is read, as on Windows, even when the user types
// ahead of the program.
#pragma once

#include "windows.h"

#include <functional>
#include <string>

namespace tarnik::fltk_view {

void QueueInput(std::function<void()> action);
// Runs the oldest queued input; false when there is none.
bool RunNextInput();

// The current FLTK key event as Win32 keyboard messages to the focus window:
// WM_KEYDOWN / WM_KEYUP (WM_SYS* with Alt) for keys with a virtual-key code,
// WM_CHAR for the text of the other keys.
void QueueKeyEvent(bool down);
// Text as typed characters (WM_CHAR, one per byte of the UTF-8 text).
void QueueTypedText(const std::string& text);
// Alt with a typed character: its bytes as WM_SYSCHAR, one message each.
void QueueSystemCharacters(const std::string& text);
// Key-ups for the modifiers still held, when the view loses the keyboard.
void QueueModifierRelease();

// Mouse messages to a control, at a point of its client area.
void QueueMouse(HWND hwnd, UINT message, int x, int y);
void QueuePost(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace tarnik::fltk_view
