// Numbers and angles as tarnik-cli prints them; always with a full stop,
// whatever the user's locale, so that scripts can read them.
#pragma once

#include "tools/cli/coordinates.h"

#include <string>

namespace tarnik::cli {

// "%.*f" with a full stop.
std::string FormatFixed(double value, int decimals);

// Degrees with seven decimals: a tenth of the smallest locator cell.
std::string FormatDegrees(ArcSeconds value);

// 50°01'15"N, 010°02'30.5"E: seconds with as many decimals (up to four) as
// the value needs.
std::string FormatDms(ArcSeconds value, Axis axis);

}  // namespace tarnik::cli
