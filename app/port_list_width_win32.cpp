/*
 * Measures each item of the list in the list's own font, keeps the widest, and sets the
 * drop-down's width from it plus the system's edge, border and scroll bar sizes.
 */
#include "app/port_list_width.h"

#include <algorithm>
#include <vector>

void FitDroppedWidth(HWND portList) {
  const HDC dc = ::GetDC(portList);
  if (!dc) return;
  // A device context does not take on the window's font by itself, so without this the widths
  // would be those of another font.
  const HGDIOBJ previous =
      ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageW(portList, WM_GETFONT, 0, 0)));
  LONG widest = 0;
  const LRESULT count = ::SendMessageW(portList, CB_GETCOUNT, 0, 0);
  for (LRESULT index = 0; index < count; ++index) {
    const LRESULT length = ::SendMessageW(portList, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
    // Skips empty items and CB_ERR, which is -1.
    if (length <= 0) continue;
    // The reported length leaves out the terminating null that CB_GETLBTEXT also copies.
    std::vector<WCHAR> text(static_cast<std::size_t>(length) + 1);
    ::SendMessageW(portList, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    SIZE size = {};
    ::GetTextExtentPoint32W(dc, text.data(), static_cast<int>(length), &size);
    widest = std::max(widest, size.cx);
  }
  ::SelectObject(dc, previous);
  ::ReleaseDC(portList, dc);
  // The item's margins, the list's border and room for its scroll bar; the
  // list is never narrower than the field.
  const int width = widest + 2 * ::GetSystemMetrics(SM_CXEDGE) + 2 * ::GetSystemMetrics(SM_CXBORDER) +
                    ::GetSystemMetrics(SM_CXVSCROLL) + 4;
  ::SendMessageW(portList, CB_SETDROPPEDWIDTH, static_cast<WPARAM>(width), 0);
}
