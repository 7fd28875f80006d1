// Conversions between the program's single-byte texts (the system's ANSI
// code page) and the UTF-8 of the script's input and output.
#pragma once

#include <string>

std::string AnsiToUtf8(const std::string& ansi);
std::string Utf8ToAnsi(const std::string& utf8);
