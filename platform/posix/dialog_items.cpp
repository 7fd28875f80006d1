// Controls of a dialog by id, and dialog units.
#include "dialog_font.h"
#include "dialog_manager.h"
#include "window_object.h"

using namespace posix_user;

// An unknown dialog handle sets the last error; for a missing id this function sets none.
HWND GetDlgItem(HWND dialog, int id)
{
    const WindowPtr window = LookupWindow(dialog);
    if (!window) {
        SetLastErrorValue(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    // One lock for the whole search: DDX and every SetDlgItemText come here.
    return FindChildById(*window, id);
}

int GetDlgCtrlID(HWND hwnd)
{
    const WindowPtr window = LookupWindow(hwnd);
    // Zero stands for an unknown or top-level window, but it can also be a child's real id.
    return window && !IsTopLevel(*window) ? static_cast<int>(window->id) : 0;
}

LRESULT SendDlgItemMessageA(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam)
{
    const HWND control = GetDlgItem(dialog, id);
    // A zero for a missing control looks the same as a control that answered zero.
    return control ? SendMessageA(control, message, wParam, lParam) : 0;
}

BOOL SetDlgItemTextA(HWND dialog, int id, LPCSTR text)
{
    const HWND control = GetDlgItem(dialog, id);
    return control ? SetWindowTextA(control, text) : FALSE;
}

UINT GetDlgItemTextA(HWND dialog, int id, LPSTR text, int size)
{
    const HWND control = GetDlgItem(dialog, id);
    if (!control) {
        // Leaves an empty string, so a caller that ignores the count does not read stale text.
        if (text && size > 0)
            text[0] = '\0';
        return 0;
    }
    return static_cast<UINT>(GetWindowTextA(control, text, size));
}

BOOL CheckDlgButton(HWND dialog, int id, UINT check)
{
    const HWND control = GetDlgItem(dialog, id);
    if (!control)
        return FALSE;
    SendMessageA(control, BM_SETCHECK, check, 0);
    // TRUE means the control was found; its reply to the message is not looked at.
    return TRUE;
}

UINT IsDlgButtonChecked(HWND dialog, int id)
{
    // A missing control reads as BST_UNCHECKED, which is zero.
    return static_cast<UINT>(SendDlgItemMessageA(dialog, id, BM_GETCHECK, 0, 0));
}

BOOL CheckRadioButton(HWND dialog, int firstId, int lastId, int checkId)
{
    const WindowPtr window = LookupWindow(dialog);
    if (!window)
        return FALSE;
    // Iterates over a copy, because handlers run by SendMessageA may create or destroy children
    // and change the original list. A checkId outside the range unchecks the whole group.
    const std::vector<HWND> children = window->children;
    for (HWND child : children) {
        const int id = GetDlgCtrlID(child);
        if (id >= firstId && id <= lastId)
            SendMessageA(child, BM_SETCHECK, id == checkId ? BST_CHECKED : BST_UNCHECKED, 0);
    }
    return TRUE;
}

BOOL MapDialogRect(HWND dialog, LPRECT rect)
{
    const WindowPtr window = LookupWindow(dialog);
    if (!window || !window->dialog || !rect)
        return FALSE;
    // A horizontal unit is a quarter of the base width, a vertical one an eighth of the base
    // height. With a 6 x 13 base, x 50 becomes 75 and y 16 becomes 26.
    const SIZE units = window->dialog->baseUnits;
    rect->left = MulDivRounded(rect->left, units.cx, 4);
    rect->right = MulDivRounded(rect->right, units.cx, 4);
    rect->top = MulDivRounded(rect->top, units.cy, 8);
    rect->bottom = MulDivRounded(rect->bottom, units.cy, 8);
    return TRUE;
}

LONG GetDialogBaseUnits()
{
    const SIZE units = SystemBaseUnits();
    // Width in the low word, height in the high word, from the system's units and not those of a
    // particular dialog.
    return MAKELONG(static_cast<WORD>(units.cx), static_cast<WORD>(units.cy));
}
