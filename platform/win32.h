// The Win32 API as the class library sees it: the toolchain's headers on
// Windows, our own subset on Linux (which declares the common controls too).
#pragma once

#include <windows.h>
#ifdef _WIN32
#include <commctrl.h>
#endif
