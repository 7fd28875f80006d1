// The program's version as its VERSIONINFO resource gives it, so that every
// text that shows a version says what Windows' file properties say.
#pragma once

#include "platform/win32.h"

#include <string>

// The file version of the module's VERSIONINFO as "1.0.1.1"; empty when the
// resource is missing or damaged.
std::string ProgramVersion(HMODULE module);
