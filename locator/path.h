#pragma once

#include "locator/arc_seconds.h"

#include <string>

struct PathTexts {
    std::string distance;   // e.g. "1946 km (1210 miles)"
    std::string direction;  // e.g. "60 Deg"; empty when there is no direction to show
};

// Great-circle distance and initial direction from My QTH to the target, as
// the dialog shows them. Numbers use the decimal point of the C locale in
// force. Both texts are empty when a coordinate is not a finite number.
PathTexts ComputePath(ArcSeconds myLon, ArcSeconds myLat, ArcSeconds targetLon, ArcSeconds targetLat);
