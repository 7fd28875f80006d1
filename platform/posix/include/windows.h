// The part of the Win32 API that Tarnik uses, for the native Linux build.
// On Windows the real <windows.h> of the toolchain is used instead; this
// directory is on the include path of the Linux build only.
#pragma once

#include "win32_types.h"
#include "win32_base.h"
#include "win32_user.h"
