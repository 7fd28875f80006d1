// The dialog manager and the edits beep on refused input; this platform stays silent.
#include "win32_user.h"

BOOL MessageBeep(UINT) { return TRUE; }
