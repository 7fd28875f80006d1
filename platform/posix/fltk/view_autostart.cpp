// Linked into the program only: installs the view before the program's
// entry point runs, or ends the program when there is no display.
#include "fltk_view.h"

#include <cstdio>
#include <cstdlib>

namespace {

struct CViewAutostart {
    CViewAutostart()
    {
        std::string error;
        if (fltk_view::InstallFltkView(&error))
            return;
        std::fprintf(stderr,
                     "tarnik: %s. It needs an X display; without one, start it under a virtual one: "
                     "xvfb-run -a tarnik\n",
                     error.c_str());
        std::exit(1);
    }
};

const CViewAutostart g_autostart;

}  // namespace
