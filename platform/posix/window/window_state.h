// Activation and focus helpers shared by the window and dialog parts.
#pragma once

#include "win32_user.h"

namespace tarnik::posix_user {

// Makes hwnd (top-level or nullptr) the thread's active window, with the
// WM_ACTIVATE messages to the old and the new one.
void SetActive(HWND hwnd);
// Activates the window that takes over when hwnd goes away: its owner when
// that can be active, else another visible, enabled top-level window.
void ActivateOtherWindow(HWND hwnd);
// Visible with all its ancestors.
bool IsShown(HWND hwnd);

}  // namespace tarnik::posix_user
