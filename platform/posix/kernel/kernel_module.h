// The executable as the one module of the process.
#pragma once

#include <windows.h>

#include <string>

namespace tarnik::kernel {

HMODULE ExecutableModule();
// Null stands for the executable, as in the Win32 resource functions.
bool IsExecutableModule(HMODULE module);
std::string ExecutablePath();

}  // namespace tarnik::kernel
