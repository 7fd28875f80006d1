#include "posix_trace.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

bool PosixTraceEnabled() {
  // Read each time, so that a test may switch it.
  const char* value = std::getenv("TARNIK_TRACE");
  return value && *value && std::strcmp(value, "0") != 0;
}

void PosixTrace(const char* format, ...) {
  if (!PosixTraceEnabled()) return;
  char text[512];
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(text, sizeof text, format, arguments);
  va_end(arguments);
  // Whole lines, also from the reader thread.
  static std::mutex mutex;
  const std::lock_guard<std::mutex> lock(mutex);
  std::fprintf(stderr, "tarnik trace: %s\n", text);
}
