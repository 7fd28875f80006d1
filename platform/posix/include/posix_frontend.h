// Linux-only services of the window manager for a front end (a view that
// draws the windows and feeds user input back) and for tools such as fuzzers.
//
// The window manager itself is headless: windows, controls and dialogs exist
// as objects with their state, and everything a user does arrives as ordinary
// Win32 messages (WM_CHAR, WM_KEYDOWN, WM_LBUTTONDOWN/UP, WM_SYSCOMMAND ...)
// posted or sent to them. A view therefore only reads state through the
// functions below, repaints when a listener reports a change, and injects
// input with PostMessageA/SendMessageA. Everything here runs on the thread
// that owns the windows, except where a function says it is thread-safe.
//
// What it offers:
//   - the windows: top-level windows and their children in order, and a
//     snapshot of each (kind, style, text, check, focus, rectangle, items);
//   - change listeners, called after each change of a window;
//   - the message wait: the front end's own event loop in place of
//     GetMessageA's built-in wait;
//   - dialog font metrics, so that templates are laid out in the front
//     end's font, and the face and size of a template font;
//   - icon images as RGBA pixels;
//   - dialogs from templates of known size, for tools and fuzzers.
// What it leaves out: drawing (the front end draws every control itself
// from the snapshots), input devices (the front end turns its events into
// Win32 messages), menus on screen (it reads the system menu with the
// menu functions and posts WM_SYSCOMMAND), the clipboard
// (pasted text arrives as typed characters), and more than one front end
// at a time.
#pragma once

#include "win32_types.h"
#include "win32_user.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

enum class PosixWindowKind { Dialog, Button, Edit, Static, ComboBox, ListBox, ComboBoxEx };

// A snapshot of one window, enough to draw it.
struct PosixWindowInfo {
  HWND hwnd = nullptr;
  HWND parent = nullptr;  // children
  HWND owner = nullptr;   // top-level windows
  PosixWindowKind kind = PosixWindowKind::Dialog;
  std::string className;
  DWORD style = 0;
  DWORD exStyle = 0;
  int id = 0;
  std::string text;     // UTF-8; the selected item for combo boxes
  UINT checkState = 0;  // buttons: BST_UNCHECKED, BST_CHECKED, BST_INDETERMINATE
  bool pushed = false;  // a button held down
  bool enabled = false;
  bool visible = false;  // its own WS_VISIBLE
  bool focused = false;
  bool active = false;  // the active top-level window
  bool minimized = false;
  RECT rect = {};                  // pixels, in the parent's client area (screen for top-level)
  std::vector<std::string> items;  // combo and list boxes
  int selection = -1;
  bool dropped = false;      // a combo box's list is open
  DWORD selectionStart = 0;  // edits, in bytes
  DWORD selectionEnd = 0;
  HICON icon = nullptr;  // a static icon's image, else the window's big icon
  HICON smallIcon = nullptr;
  HFONT font = nullptr;
  // Dialogs: the language of the resource template they were made from, so
  // that what the front end adds (menus) speaks it; 0 when unknown.
  LANGID language = 0;
};

// Top-level windows in creation order, and a window's direct children in Z
// (and tab) order.
std::vector<HWND> PosixTopLevelWindows();
std::vector<HWND> PosixChildWindows(HWND parent);
// Fills info for a live window; false for an unknown handle.
bool PosixDescribeWindow(HWND hwnd, PosixWindowInfo* info);

// --- Change listeners ------------------------------------------------------
enum class PosixWindowChange {
  Created,    // after the window exists with its initial state
  Destroyed,  // the handle is already invalid
  Text,
  State,     // check, enabling, style, items, selection, icon
  Focus,     // focus or activation moved to or from this window
  Shown,     // visibility or minimised state
  Geometry,  // position or size
  Menu       // its system menu changed
};
using PosixChangeListener = std::function<void(HWND, PosixWindowChange)>;
// Returns an id for PosixRemoveChangeListener. Listeners run on the window
// thread, after the change, and must not destroy windows.
int PosixAddChangeListener(PosixChangeListener listener);
void PosixRemoveChangeListener(int id);

// --- Message wait ------------------------------------------------------------
// GetMessageA blocks through this hook when one is set: wait
// for external events for at most timeoutMs milliseconds (-1: no limit) and
// return; the window manager then looks at its queue again. wake must make a
// running wait return; it is called from any thread. Pass empty functions to
// go back to the built-in wait.
void PosixSetMessageWait(std::function<void(int timeoutMs)> wait, std::function<void()> wake);

// --- End of the session ----------------------------------------------------
// From the call on, SIGTERM and SIGHUP end the session as a log-off does on
// Windows: the calling thread's message loop, whichever is running, sends
// WM_ENDSESSION (TRUE) to each of its top-level windows, and the process
// then ends by that signal. The signals are taken by a thread of their own
// and only posted to the loop, so no handler runs inside a signal. Call it
// on the window thread before any other thread starts.
void PosixEndSessionOnSignals();
// Sends WM_ENDSESSION (TRUE) to the calling thread's top-level windows now,
// for a session that ends without a signal (the display went away).
void PosixEndSession();

// --- Dialog fonts --------------------------------------------------------------
// Dialog base units (average character width and height in pixels) of a
// template font. Set it before dialogs are created; return false to fall
// back to the headless metrics (6 x 13 for 8 points, scaled by size).
using PosixFontMetrics =
    std::function<bool(const std::string& faceName, int pointSize, int weight, bool italic, SIZE* baseUnits)>;
void PosixSetFontMetrics(PosixFontMetrics metrics);
// The face and size of a font handle from a dialog template.
bool PosixDescribeFont(HFONT font, std::string* faceName, int* pointSize);

// --- Icons -------------------------------------------------------------------
struct PosixIconImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width * height pixels, top row first
};
// The image of an icon closest to size pixels; nullptr for an unknown
// handle. Images live as long as the process.
const PosixIconImage* PosixGetIconImage(HICON icon, int size);

// --- Templates of known size --------------------------------------------------
// CreateDialogIndirectParamA for a template whose size is known: a template
// that does not fit in size bytes, or that is malformed, gives nullptr and is
// never read past its end.
HWND PosixCreateDialogIndirectParam(HINSTANCE instance, LPCDLGTEMPLATEA dialogTemplate, std::size_t size,
                                    HWND parent, DLGPROC dlgProc, LPARAM initParam);
