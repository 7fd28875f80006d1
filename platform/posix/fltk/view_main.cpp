// The entry point of the windowed program on Linux: installs the FLTK view,
// runs the application, and removes the view again.
#include "command_line.h"
#include "fltk_view.h"
#include "platform/winapp.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  tarnik::fltk_view::FltkViewOptions options;
  if (const char* dump = std::getenv("TARNIK_VIEW_DUMP")) options.dumpPath = dump;
  std::string error;
  const std::unique_ptr<tarnik::fltk_view::CFltkView> view =
      tarnik::fltk_view::CFltkView::Install(options, &error);
  if (!view) {
    std::fprintf(stderr,
                 "tarnik: %s. It needs an X display; without one, start it under a virtual one: "
                 "xvfb-run -a tarnik\n",
                 error.c_str());
    return 1;
  }
  std::string commandLine = JoinArguments(argc, argv);
  return AfxWinMain(::GetModuleHandleA(nullptr), nullptr, commandLine.data(), SW_SHOWNORMAL);
}
