/*
 * Turns numbers and arc seconds into printable text, rounding to the last printed digit.
 */
#include "tools/cli/text_format.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace tarnik::cli {

std::string FormatFixed(double value, int decimals) {
  // The program never changes LC_NUMERIC, so printf writes a full stop.
  char text[400];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

std::string FormatDegrees(ArcSeconds value) { return FormatFixed(value / 3600, 7); }

std::string FormatDms(ArcSeconds value, Axis axis) {
  constexpr int kDecimals = 4;
  constexpr std::int64_t kScale = 10000;
  const bool latitude = axis == Axis::Latitude;
  const char hemisphere = value < 0 ? (latitude ? 'S' : 'W') : (latitude ? 'N' : 'E');
  // Rounds before splitting, so that a carry reaches the minutes: 59.99996 becomes 600000
  // ten-thousandths, hence 60 whole seconds, printed as 01'00" and not as 60 seconds.
  const std::int64_t total = std::llround(std::fabs(value) * kScale);
  const std::int64_t wholeSeconds = total / kScale;
  std::int64_t fraction = total % kScale;
  int decimals = kDecimals;
  // Drops trailing zeros but keeps leading ones through the width: 0250 ends as 25 with three
  // decimals, printed ".025". A zero fraction runs down to no decimals and no point.
  while (decimals > 0 && fraction % 10 == 0) {
    fraction /= 10;
    --decimals;
  }
  const int seconds = static_cast<int>(wholeSeconds);
  char text[64];
  int length = std::snprintf(text, sizeof text, "%0*d\xC2\xB0%02d'%02d", latitude ? 2 : 3, seconds / 3600,
                             seconds / 60 % 60, seconds % 60);
  if (decimals > 0)
    length +=
        std::snprintf(text + length, sizeof text - length, ".%0*d", decimals, static_cast<int>(fraction));
  std::snprintf(text + length, sizeof text - length, "\"%c", hemisphere);
  return text;
}

}  // namespace tarnik::cli
