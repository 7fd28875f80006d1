// The system's request to end the program (log-off, shutdown, a stop
// signal) reaches the windows as WM_ENDSESSION.
#pragma once

// On Windows the system sends WM_ENDSESSION itself; the native build turns
// SIGTERM and SIGHUP into it. Called once at the start of the window thread.
void WatchSessionEnd();
