// Shared parts of the dialog manager.
#pragma once

#include "win32_user.h"

#include <cstddef>

namespace tarnik::posix_user {

// Builds a dialog from a template of size bytes (unknown: SIZE_MAX).
HWND CreateDialogFromTemplate(HINSTANCE instance, const void* dialogTemplate, std::size_t size, HWND parent,
                              DLGPROC dlgProc, LPARAM initParam);

// value * numerator / denominator, rounded half away from zero.
int MulDivRounded(int value, int numerator, int denominator);

// Gives a control the focus the way the dialog manager does: an edit gets
// all its text selected.
void DialogSetFocus(HWND dialog, HWND control);
// Moves the default-button look to a focused push button, or back to the
// dialog's default button when the focus is elsewhere.
void FollowDefaultButton(HWND dialog, HWND focus);
// The dialog's window that holds the focus when it is activated again.
void RestoreDialogFocus(HWND dialog);

}  // namespace tarnik::posix_user
