/*
 * When tracing is on, rethrows the exception being handled to tell std::exception, whose text is
 * traced, from others; with none in flight the bare throw would end the program.
 */
#include "platform/handler_trace.h"

#include "posix_trace.h"

#include <exception>

void TraceSwallowedException(HWND hwnd, UINT message) {
  if (!PosixTraceEnabled()) return;
  try {
    throw;
  } catch (const std::exception& exception) {
    PosixTrace("handler of message 0x%04X to %p threw \"%s\"; swallowed", message, static_cast<void*>(hwnd),
               exception.what());
  } catch (...) {
    PosixTrace("handler of message 0x%04X to %p threw; swallowed", message, static_cast<void*>(hwnd));
  }
}
