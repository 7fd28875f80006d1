#pragma once

#include "locator/arc_seconds.h"

#include <string>
#include <string_view>

// The six-character Maidenhead locator of the position given in degrees,
// minutes and seconds, and that position in arc-seconds. Empty text when a
// number is outside 0..179 (longitude degrees), 0..89 (latitude degrees) or
// 0..59 (minutes, seconds); `position` is written only when the text is not empty.
std::string MakeLocator(int lonDeg, int lonMin, int lonSec, bool east,
                        int latDeg, int latMin, int latSec, bool north, Position& position);

// The text without the white space (space, \t, \n, \v, \f, \r) at both ends.
std::string_view TrimLocatorText(std::string_view text);

// Whether the trimmed text is a locator: AA..RR, 00..99, AA..XX. Lower case is
// refused; callers that accept it upper-case the text first.
bool IsValidLocator(std::string_view text);

// The centre of the locator's subsquare. `locator` must be six characters that
// passed IsValidLocator.
Position LocatorCentre(std::string_view locator);
