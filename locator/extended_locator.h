#pragma once

#include "locator/arc_seconds.h"

#include <optional>
#include <string>
#include <string_view>

// Maidenhead locators of 2 to 10 characters: fields AA..RR, squares 00..99,
// subsquares AA..XX, then 00..99 (30" x 15") and AA..XX (1.25" x 0.625").
// The six-character forms are the dialog's own locators.
inline constexpr int kShortestLocator = 2;
inline constexpr int kLongestLocator = 10;

// 2, 4, 6, 8 or 10.
bool IsLocatorLength(int characters);

// The locator of `characters` characters (upper case) of the cell holding the
// position. Longitude -180..+180 degrees (+180 is the meridian of -180),
// latitude -90..+90 (+90 falls in the northernmost row). Empty text for a
// position out of range, a value that is not a number, or a bad length.
std::string MakeExtendedLocator(Position position, int characters);

// The centre of the locator's cell; letters in either case, no surrounding
// white space. Nothing when the text is not a locator of 2 to 10 characters.
std::optional<Position> ExtendedLocatorCentre(std::string_view locator);

// Width and height of a cell of a locator of that many characters.
Position LocatorCellSize(int characters);
