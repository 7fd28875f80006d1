// What must hold of the interpreter's state after any line or tick.
#pragma once

#include "gps/nmea_interpreter.h"

// Aborts, naming what broke, unless after is a state that before can turn
// into with those changes.
void CheckGpsStep(const CGpsState& before, const CGpsState& after, const GpsChanges& changes);
// The same for a tick, which never brings a fix or a target.
void CheckGpsTick(const CGpsState& before, const CGpsState& after, const GpsChanges& changes);
