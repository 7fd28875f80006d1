#include "locator/dms.h"

#include <cstdint>
#include <cstdlib>

namespace {

// The conversion to int is undefined outside its range; no real position comes
// close, but a corrupt fix must not crash the dialog.
std::int32_t RoundHalfAwayFromZero(ArcSeconds value)
{
    constexpr double kLimit = 2147483647.0;
    const double rounded = value >= 0 ? value + 0.5 : value - 0.5;
    if (!(rounded > -kLimit))  // also catches NaN
        return rounded < 0 ? -static_cast<std::int32_t>(kLimit) : 0;
    if (rounded > kLimit)
        return static_cast<std::int32_t>(kLimit);
    return static_cast<std::int32_t>(rounded);
}

DmsEntry SplitWholeSeconds(std::int32_t seconds, int hemisphere)
{
    const std::int32_t magnitude = seconds < 0 ? -seconds : seconds;
    return DmsEntry{hemisphere, magnitude / 3600, magnitude % 3600 / 60, magnitude % 60};
}

}  // namespace

DmsEntry SplitArcSeconds(ArcSeconds value)
{
    const std::int32_t seconds = RoundHalfAwayFromZero(value);
    return SplitWholeSeconds(seconds, seconds <= 0 ? 1 : 0);
}

DmsEntry SplitWaypointArcSeconds(ArcSeconds value)
{
    return SplitWholeSeconds(RoundHalfAwayFromZero(value), value <= 0 ? 1 : 0);
}
