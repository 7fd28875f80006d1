// Reports an exception that a window's handler threw and the class library
// swallows, so that it does not unwind through the system's frames. Call it
// inside the catch block. On Linux it goes to the subset's trace
// (TARNIK_TRACE), on Windows to the debugger's output.
#pragma once

#include "platform/win32.h"

void TraceSwallowedException(HWND hwnd, UINT message);
