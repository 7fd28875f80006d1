/*
 * Leaves the signal handling to the front end's own function.
 */
#include "platform/session_end.h"

#include "posix_frontend.h"

void WatchSessionEnd() { PosixEndSessionOnSignals(); }
