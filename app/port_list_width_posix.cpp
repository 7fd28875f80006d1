#include "app/port_list_width.h"

// The native window sizes the open list from its own measured texts.
void FitDroppedWidth(HWND) {}
