// Where the program keeps its profile: one name for every copy, whatever
// its executable is called. Callers never build the path themselves.
#pragma once

#include "platform/cstring.h"

// The profile file for the platform's profile functions. On Windows it is
// the user's own Tarnik\Tarnik.INI under the roaming application data, its
// folder made here when missing; a first start there takes over a profile
// an older build left (the virtualized copy first, then the Windows
// directory's), reading it and leaving it as it was.
CString TarnikProfilePath();
