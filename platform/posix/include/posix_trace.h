// The Linux subset's trace: with TARNIK_TRACE set to anything but "" or "0",
// it writes a line to standard error for every message that reaches the
// default window procedure without being handled there, every Win32 call
// that fails with a last error, and every exception that a window's handler
// threw and the class library swallowed. Off by default; the tests turn it
// on to explain a failure.
#pragma once

// Whether the trace is on.
bool PosixTraceEnabled();
// One line, "tarnik trace: " and the text, when the trace is on.
void PosixTrace(const char* format, ...) __attribute__((format(printf, 1, 2)));
