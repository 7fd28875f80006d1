/*
 * Rethrows the exception being handled to tell std::exception, whose text it can quote, from
 * others, then sends one debugger line; snprintf cuts a message longer than 399 characters.
 */
#include "platform/handler_trace.h"

#include <cstdio>
#include <exception>

void TraceSwallowedException(HWND hwnd, UINT message) {
  char text[400];
  try {
    throw;
  } catch (const std::exception& exception) {
    std::snprintf(text, sizeof text, "Tarnik: handler of message 0x%04X to %p threw \"%s\"; swallowed\n",
                  message, static_cast<void*>(hwnd), exception.what());
  } catch (...) {
    std::snprintf(text, sizeof text, "Tarnik: handler of message 0x%04X to %p threw; swallowed\n", message,
                  static_cast<void*>(hwnd));
  }
  ::OutputDebugStringA(text);
}
