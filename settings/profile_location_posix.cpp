#include "settings/profile_location.h"

// A name without a folder: the profile functions keep it in the user's
// configuration directory.
CString TarnikProfilePath() { return CString("tarnik.INI"); }
