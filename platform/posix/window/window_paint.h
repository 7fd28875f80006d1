// Painting is headless: windows only keep whether they need painting, so
// that WM_PAINT reaches them as on Windows, and device contexts are tokens.
#pragma once

#include "window/message_queue.h"
#include "win32_user.h"

namespace tarnik::posix_user {

bool FindWindowToPaint(const MessageFilter& filter, MSG* msg);
void Invalidate(HWND hwnd, bool erase);
bool IsDeviceContext(HDC dc);

}  // namespace tarnik::posix_user
