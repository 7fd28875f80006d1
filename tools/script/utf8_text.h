// Conversions between the program's texts (wide, or single-byte in the
// system's ANSI code page) and the UTF-8 of the script's input and output.
#pragma once

#include "platform/win32.h"

#include <string>

std::string AnsiToUtf8(const std::string& ansi);
std::string WideToUtf8(const std::basic_string<WCHAR>& wide);
std::basic_string<WCHAR> Utf8ToWide(const std::string& utf8);

// Window and menu texts as the user sees them, read through the wide calls.
std::string WindowTextUtf8(HWND hwnd);
std::string MenuTextUtf8(HMENU menu, UINT position);
