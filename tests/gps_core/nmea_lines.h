// Sentences for the interpreter's tests, with their checksums.
#pragma once

#include "gps/nmea_interpreter.h"

#include <cstdio>
#include <string>

// "$" + body + "*" + the body's checksum.
inline std::string Sentence(const std::string& body) {
  unsigned sum = 0;
  for (const char c : body) sum ^= static_cast<unsigned char>(c);
  char digits[3];
  std::snprintf(digits, sizeof digits, "%02X", sum);
  return "$" + body + "*" + digits;
}

// An interpreter past the run's first line, which is always dropped.
inline CNmeaInterpreter Started() {
  CNmeaInterpreter gps;
  gps.SpendFirstLine();
  return gps;
}
