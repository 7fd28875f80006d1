// The window objects of the window manager, their registry and the state each
// thread keeps (focus, active window, key states).
#pragma once

#include "posix_frontend.h"
#include "win32_user.h"

#include <memory>
#include <string>
#include <vector>

namespace tarnik::posix_user {

class MessageQueue;

struct ButtonState {
  UINT check = BST_UNCHECKED;
  bool pushed = false;    // BST_PUSHED: the mouse or space bar holds it down
  bool tracking = false;  // a press began inside and waits for its release
};

struct EditState {
  std::size_t anchor = 0;  // selection runs from anchor to caret
  std::size_t caret = 0;
  std::size_t limit = 30000;
  std::string partial;  // the bytes so far of a character typed as several WM_CHARs
  // One step of undo, as Windows keeps it: the text before the last change
  // (a run of typing counts as one), which an undo swaps with the current.
  bool canUndo = false;
  std::string undoText;
  std::size_t undoAnchor = 0, undoCaret = 0;
  std::size_t typingEnd = std::string::npos;  // where the run of typing has got to
};

struct ListState {
  std::vector<std::string> items;
  int selection = -1;
  bool dropped = false;
};

struct DialogState {
  DLGPROC proc = nullptr;
  LONG_PTR msgResult = 0;
  LONG_PTR user = 0;
  int defaultId = IDOK;
  HWND savedFocus = nullptr;
  HFONT font = nullptr;
  SIZE baseUnits = {8, 16};
  LANGID language = 0;  // of the resource template it was made from, if any
};

struct Window {
  HWND handle = nullptr;
  DWORD thread = 0;
  std::shared_ptr<MessageQueue> queue;
  PosixWindowKind kind = PosixWindowKind::Dialog;
  WNDPROC proc = nullptr;
  HINSTANCE instance = nullptr;
  DWORD style = 0;
  DWORD exStyle = 0;
  LONG_PTR id = 0;
  HWND parent = nullptr;       // children only
  HWND owner = nullptr;        // top-level windows only
  std::vector<HWND> children;  // creation order is Z and tab order
  std::string text;
  RECT rect = {};  // pixels, in the parent's client area (screen for top-level)
  LONG_PTR userData = 0;
  HFONT font = nullptr;
  HICON bigIcon = nullptr;
  HICON smallIcon = nullptr;
  HICON staticIcon = nullptr;
  HMENU systemMenu = nullptr;
  bool needsPaint = false;
  bool eraseBackground = false;
  bool destroying = false;

  ButtonState button;
  EditState edit;
  ListState list;
  std::unique_ptr<DialogState> dialog;
};

using WindowPtr = std::shared_ptr<Window>;

// --- Registry -------------------------------------------------------------
HWND RegisterWindow(const WindowPtr& window);
void UnregisterWindow(HWND hwnd);
// The live window behind a handle, or nothing.
WindowPtr LookupWindow(HWND hwnd);
// The window, if it lives and belongs to the calling thread; sets the last
// error otherwise.
WindowPtr LookupOwnWindow(HWND hwnd);
std::vector<HWND> AllTopLevelWindows();
// The first live child of `parent` with the control id, or nothing.
HWND FindChildById(const Window& parent, int id);

// --- Per-thread state ------------------------------------------------------
struct ThreadState {
  HWND focus = nullptr;
  HWND active = nullptr;
  BYTE keys[256] = {};
};
ThreadState& CurrentThread();
DWORD CurrentThreadId();

// --- Tree helpers -----------------------------------------------------------
bool IsTopLevel(const Window& window);
HWND RootOf(HWND hwnd);
bool IsDescendant(HWND ancestor, HWND hwnd);
std::vector<HWND> DescendantsDepthFirst(HWND parent);

// --- Change notification for the front end ------------------------------
void NotifyChange(HWND hwnd, PosixWindowChange change);

// --- Helpers used across the parts -----------------------------------------
void SetLastErrorValue(DWORD error);
void NotifyParent(HWND control, WORD code);
// WM_GETTEXT's copy: at most size - 1 bytes and a terminator; the count copied.
LRESULT CopyText(const std::string& text, WPARAM size, LPARAM buffer);
DWORD TickCountNow();

}  // namespace tarnik::posix_user
