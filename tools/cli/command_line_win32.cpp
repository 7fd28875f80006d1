#include "tools/cli/command_line.h"

#include <windows.h>

#include <shellapi.h>

#include <memory>

namespace tarnik::cli {

namespace {

std::string Utf8(const wchar_t* text) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  if (size <= 1) return {};
  std::string utf8(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, -1, &utf8[0], size, nullptr, nullptr);
  utf8.resize(static_cast<std::size_t>(size - 1));
  return utf8;
}

}  // namespace

// argv holds the ANSI code page's bytes; the wide command line has every
// character, so degree signs arrive the same on every Windows. Output is
// UTF-8 too.
std::vector<std::string> CommandLineWords(int argc, char** argv) {
  SetConsoleOutputCP(CP_UTF8);
  int count = 0;
  const std::unique_ptr<LPWSTR, decltype(&LocalFree)> wide(CommandLineToArgvW(GetCommandLineW(), &count),
                                                           &LocalFree);
  if (!wide) return std::vector<std::string>(argv + 1, argv + argc);
  std::vector<std::string> words;
  for (int i = 1; i < count; ++i) words.push_back(Utf8(wide.get()[i]));
  return words;
}

}  // namespace tarnik::cli
