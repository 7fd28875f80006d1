// The entry point of a console program on both platforms.
#include "platform/winapp.h"

#include "command_line.h"

int main(int argc, char** argv) {
  std::string commandLine = JoinArguments(argc, argv);
  return AfxWinMain(::GetModuleHandleA(nullptr), nullptr, commandLine.data(), SW_SHOWNORMAL);
}
