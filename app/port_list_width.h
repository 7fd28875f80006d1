// The port list opens as wide as its longest item: a Linux label names a
// device and its node, longer than the field.
#pragma once

#include "windows.h"

// Sets the width of the list's drop-down from its items as measured in the
// list's font; on Linux the native window measures them itself.
void FitDroppedWidth(HWND portList);
