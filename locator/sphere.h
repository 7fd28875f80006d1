#pragma once

// The program's globe: angles in seconds of arc, and a sphere on which one
// minute of arc is one nautical mile.
inline constexpr double kArcSecondsPerDegree = 3600;
inline constexpr double kFullCircle = 360 * kArcSecondsPerDegree;
inline constexpr double kHalfCircle = 180 * kArcSecondsPerDegree;    // the longitudes' bound
inline constexpr double kQuarterCircle = 90 * kArcSecondsPerDegree;  // the latitudes' bound

inline constexpr double kNauticalMilesPerDegree = 60;
inline constexpr double kCircleNauticalMiles = 360 * kNauticalMilesPerDegree;
inline constexpr double kKilometresPerNauticalMile = 1.852;
// The statute mile, by definition; miles are always the kilometres over it,
// on the sphere and on the ellipsoid alike.
inline constexpr double kKilometresPerStatuteMile = 1.609344;
