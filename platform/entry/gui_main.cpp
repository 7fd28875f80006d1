// The entry point of a windowed program: WinMain on Windows, main on Linux.
#include "platform/winapp.h"

#ifdef _WIN32

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int show) {
  return AfxWinMain(instance, previous, commandLine, show);
}

#else

#include "command_line.h"

int main(int argc, char** argv) {
  std::string commandLine = JoinArguments(argc, argv);
  return AfxWinMain(::GetModuleHandleA(nullptr), nullptr, commandLine.data(), SW_SHOWNORMAL);
}

#endif
