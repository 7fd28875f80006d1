/*
 * An empty body, so shared start code needs no platform test.
 */
#include "platform/session_end.h"

void WatchSessionEnd() {}
