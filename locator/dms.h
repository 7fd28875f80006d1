#pragma once

#include "locator/arc_seconds.h"

// One coordinate as the user types it. hemisphere: 0 East/North, 1 West/South
// (the dialog's radio pair yields -1 when neither is chosen).
struct DmsEntry {
    int hemisphere;
    int degrees;
    int minutes;
    int seconds;
};

// Rounds to whole seconds, halves away from zero. A value that rounds to zero
// shows as West/South.
DmsEntry SplitArcSeconds(ArcSeconds value);

// The same numbers, but the hemisphere follows the unrounded value, so a small
// positive fraction shows as East/North 0 0 0.
DmsEntry SplitWaypointArcSeconds(ArcSeconds value);
