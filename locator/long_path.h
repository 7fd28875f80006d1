#pragma once

#include "locator/arc_seconds.h"
#include "locator/path.h"

// The other way round: the rest of the circle, leaving in the opposite
// direction. No bearing where the short path has none (same place, antipodes).
PathFigures LongPathFigures(ArcSeconds myLon, ArcSeconds myLat, ArcSeconds targetLon, ArcSeconds targetLat);

// The long path's figures in the texts ComputePath writes for the short one.
PathTexts LongPathTexts(ArcSeconds myLon, ArcSeconds myLat, ArcSeconds targetLon, ArcSeconds targetLat);
