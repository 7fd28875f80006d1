#pragma once

#include "locator/arc_seconds.h"
#include "locator/path.h"

// One way round the great circle between two positions, on the same sphere
// as ComputePath (one minute of arc is one nautical mile).
struct PathFigures {
  double kilometres;
  double miles;
  double bearing;  // initial direction, degrees clockwise from north, [0, 360); NaN when there is none
};

// The shorter way: the numbers behind ComputePath's texts.
PathFigures ShortPathFigures(ArcSeconds myLon, ArcSeconds myLat, ArcSeconds targetLon, ArcSeconds targetLat);

// The other way round: the rest of the circle, leaving in the opposite
// direction. No bearing where the short path has none (same place, antipodes).
PathFigures LongPathFigures(ArcSeconds myLon, ArcSeconds myLat, ArcSeconds targetLon, ArcSeconds targetLat);

// The long path's figures in the texts ComputePath writes for the short one.
PathTexts LongPathTexts(ArcSeconds myLon, ArcSeconds myLat, ArcSeconds targetLon, ArcSeconds targetLat);
