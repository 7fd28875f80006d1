#pragma once

#include "locator/arc_seconds.h"

#include <cstdint>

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
inline DmsEntry SplitArcSeconds(ArcSeconds value);

// The same numbers, but the hemisphere follows the unrounded value, so a small
// positive fraction shows as East/North 0 0 0.
inline DmsEntry SplitWaypointArcSeconds(ArcSeconds value);

// Defined here, small as they are, so that loops over many positions inline them.
namespace tarnik::dms_detail {

// Converting a double outside the int range is undefined; no real position
// comes close, but a corrupt fix must not crash the dialog.
inline std::int32_t RoundHalfAwayFromZero(ArcSeconds value) {
  constexpr double kLimit = 2147483647.0;
  const double rounded = value >= 0 ? value + 0.5 : value - 0.5;
  if (!(rounded > -kLimit))  // also NaN
    return rounded < 0 ? -static_cast<std::int32_t>(kLimit) : 0;
  if (rounded > kLimit) return static_cast<std::int32_t>(kLimit);
  return static_cast<std::int32_t>(rounded);
}

inline DmsEntry SplitWholeSeconds(std::int32_t seconds, int hemisphere) {
  const std::uint32_t magnitude =
      seconds < 0 ? 0u - static_cast<std::uint32_t>(seconds) : static_cast<std::uint32_t>(seconds);
  const std::uint32_t totalMinutes = magnitude / 60;
  return DmsEntry{hemisphere, static_cast<int>(totalMinutes / 60), static_cast<int>(totalMinutes % 60),
                  static_cast<int>(magnitude % 60)};
}

}  // namespace tarnik::dms_detail

inline DmsEntry SplitArcSeconds(ArcSeconds value) {
  const std::int32_t seconds = tarnik::dms_detail::RoundHalfAwayFromZero(value);
  return tarnik::dms_detail::SplitWholeSeconds(seconds, seconds <= 0 ? 1 : 0);
}

inline DmsEntry SplitWaypointArcSeconds(ArcSeconds value) {
  return tarnik::dms_detail::SplitWholeSeconds(tarnik::dms_detail::RoundHalfAwayFromZero(value),
                                               value <= 0 ? 1 : 0);
}
