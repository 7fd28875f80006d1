// Placeholder definitions until the window manager lands.
#include "win32_user.h"
#pragma GCC diagnostic ignored "-Wunused-parameter"

// Value-initialising the return type with {} gives the caller 0, FALSE or a null handle, whichever
// the type calls for. No argument is read and nothing is written through a pointer.
LRESULT SendMessageA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) { return {}; }
// By the Win32 convention FALSE means that the message was not queued.
BOOL PostMessageA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) { return {}; }
// window_defproc.cpp defines the same function. Neither definition is inline, so a program can
// link just one of them.
LRESULT DefWindowProcA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) { return {}; }
LRESULT CallWindowProcA(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) { return {}; }
BOOL IsWindow(HWND hwnd) { return {}; }
BOOL DestroyWindow(HWND hwnd) { return {}; }
HWND GetParent(HWND hwnd) { return {}; }
HWND GetWindow(HWND hwnd, UINT relation) { return {}; }
BOOL EnumChildWindows(HWND parent, WNDENUMPROC proc, LPARAM lParam) { return {}; }
BOOL EnumThreadWindows(DWORD threadId, WNDENUMPROC proc, LPARAM lParam) { return {}; }
// The same id for each thread, so comparing ids cannot tell two threads apart.
DWORD GetCurrentThreadId() { return {}; }
LONG GetWindowLongA(HWND hwnd, int index) { return {}; }
LONG SetWindowLongA(HWND hwnd, int index, LONG value) { return {}; }
LONG_PTR GetWindowLongPtrA(HWND hwnd, int index) { return {}; }
LONG_PTR SetWindowLongPtrA(HWND hwnd, int index, LONG_PTR value) { return {}; }
BOOL SetWindowTextA(HWND hwnd, LPCSTR text) { return {}; }
BOOL ShowWindow(HWND hwnd, int command) { return {}; }
BOOL IsWindowVisible(HWND hwnd) { return {}; }
BOOL EnableWindow(HWND hwnd, BOOL enable) { return {}; }
BOOL IsWindowEnabled(HWND hwnd) { return {}; }
BOOL IsIconic(HWND hwnd) { return {}; }
HWND SetFocus(HWND hwnd) { return {}; }
HWND GetFocus() { return {}; }
HWND SetActiveWindow(HWND hwnd) { return {}; }
HWND GetActiveWindow() { return {}; }
BOOL SetForegroundWindow(HWND hwnd) { return {}; }
BOOL UpdateWindow(HWND hwnd) { return {}; }
BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) { return {}; }
// The rectangle keeps what it held before the call, so a caller has to test the result before
// using it.
BOOL GetClientRect(HWND hwnd, LPRECT rect) { return {}; }
BOOL GetWindowRect(HWND hwnd, LPRECT rect) { return {}; }
BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) { return {}; }
BOOL ScreenToClient(HWND hwnd, LPPOINT point) { return {}; }
BOOL ClientToScreen(HWND hwnd, LPPOINT point) { return {}; }
// Zero is also the answer for WM_QUIT, so a loop of the form while (GetMessageA(...) > 0) ends
// before its first pass, with msg not filled in.
BOOL GetMessageA(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax) { return {}; }
// FALSE reads as an empty queue. WaitMessage returns at once too, so a loop built on the two does
// not block.
BOOL PeekMessageA(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT remove) { return {}; }
BOOL TranslateMessage(const MSG* msg) { return {}; }
LRESULT DispatchMessageA(const MSG* msg) { return {}; }
BOOL WaitMessage() { return {}; }
// Zero is the Win32 sign that no timer was made; proc is not kept and not called.
UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc) { return {}; }
BOOL KillTimer(HWND hwnd, UINT_PTR id) { return {}; }
HWND CreateDialogIndirectParamA(HINSTANCE instance, LPCDLGTEMPLATEA dialogTemplate, HWND parent, DLGPROC dlgProc, LPARAM initParam) { return {}; }
// Returns at once without calling dlgProc, so no WM_INITDIALOG arrives and the 0 does not come
// from an EndDialog call.
INT_PTR DialogBoxIndirectParamA(HINSTANCE instance, LPCDLGTEMPLATEA dialogTemplate, HWND parent, DLGPROC dlgProc, LPARAM initParam) { return {}; }
BOOL EndDialog(HWND dialog, INT_PTR result) { return {}; }
LRESULT DefDlgProcA(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) { return {}; }
BOOL IsDialogMessageA(HWND dialog, LPMSG msg) { return {}; }
HWND GetDlgItem(HWND dialog, int id) { return {}; }
LRESULT SendDlgItemMessageA(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) { return {}; }
BOOL SetDlgItemTextA(HWND dialog, int id, LPCSTR text) { return {}; }
// A length of 0 with the buffer left as it was: not even a terminator is written, so a caller that
// prints the text must have initialised it.
UINT GetDlgItemTextA(HWND dialog, int id, LPSTR text, int size) { return {}; }
BOOL CheckDlgButton(HWND dialog, int id, UINT check) { return {}; }
// Zero equals BST_UNCHECKED, so a button reads as unchecked.
UINT IsDlgButtonChecked(HWND dialog, int id) { return {}; }
BOOL CheckRadioButton(HWND dialog, int firstId, int lastId, int checkId) { return {}; }
HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) { return {}; }
HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous) { return {}; }
BOOL MapDialogRect(HWND dialog, LPRECT rect) { return {}; }
// Both halves, the horizontal unit in the low word and the vertical one in the high word, are 0;
// they are no use as divisors.
LONG GetDialogBaseUnits() { return {}; }
HMENU GetSystemMenu(HWND hwnd, BOOL revert) { return {}; }
BOOL AppendMenuA(HMENU menu, UINT flags, UINT_PTR idNewItem, LPCSTR text) { return {}; }
DWORD CheckMenuItem(HMENU menu, UINT idCheckItem, UINT check) { return {}; }
UINT GetMenuItemID(HMENU menu, int position) { return {}; }
UINT GetMenuState(HMENU menu, UINT id, UINT flags) { return {}; }
BOOL IsMenu(HMENU menu) { return {}; }
HICON LoadIconA(HINSTANCE instance, LPCSTR name) { return {}; }
BOOL DrawIcon(HDC dc, int x, int y, HICON icon) { return {}; }
// A null device context tells the caller not to draw; DefWindowProcA in window_defproc.cpp skips
// EndPaint in that case.
HDC BeginPaint(HWND hwnd, LPPAINTSTRUCT paint) { return {}; }
BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* paint) { return {}; }
HDC GetDC(HWND hwnd) { return {}; }
BOOL MessageBeep(UINT type) { return {}; }
void PostQuitMessage(int exitCode) {}
int GetClassNameA(HWND hwnd, LPSTR name, int size) { return {}; }
int GetWindowTextA(HWND hwnd, LPSTR text, int size) { return {}; }
int GetWindowTextLengthA(HWND hwnd) { return {}; }
int GetSystemMetrics(int index) { return {}; }
int GetDlgCtrlID(HWND hwnd) { return {}; }
// Zero reads as an empty menu, so a loop over positions does not run.
int GetMenuItemCount(HMENU menu) { return {}; }
int GetMenuStringA(HMENU menu, UINT id, LPSTR text, int size, UINT flags) { return {}; }
int ReleaseDC(HWND hwnd, HDC dc) { return {}; }
int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type) { return {}; }
