/*
 * Compares two snapshots of the GPS state with the changes reported between them and aborts at the
 * first contradiction. Ranges are checked on the later snapshot alone; then whatever was not
 * reported as changed must equal the earlier one. The tick check runs the step check first and
 * adds its own condition.
 */
#include "gps_state_check.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// Positions are held in seconds of arc: 90 degrees give 324000, 180 degrees 648000.
constexpr double kMaxLatitude = 90.0 * 3600.0;
constexpr double kMaxLongitude = 180.0 * 3600.0;
constexpr int kFreshTicks = 5;

void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "broken invariant: %s\n", what);
  std::abort();
}

bool OnTheGlobe(double lon, double lat) {
  return std::isfinite(lon) && std::isfinite(lat) && std::fabs(lon) <= kMaxLongitude &&
         std::fabs(lat) <= kMaxLatitude;
}

}  // namespace

void CheckGpsStep(const CGpsState& before, const CGpsState& after, const GpsChanges& changes) {
  Require(OnTheGlobe(after.m_dLong, after.m_dLat), "the position is off the globe");
  Require(OnTheGlobe(after.m_dTargetLong, after.m_dTargetLat), "the target is off the globe");
  // The age counts down: a fix sets it to 5, and 0 means stale.
  Require(after.m_nFixAge >= 0 && after.m_nFixAge <= kFreshTicks, "the fix age left its range");
  Require(!changes.bFix || after.m_nFixAge == kFreshTicks, "a fix that is not fresh");
  Require(!changes.bStaleText || after.m_nFixAge == 0, "the satellites text while the fix is fresh");
  Require(after.m_nSatsHeard >= 0, "fewer than no satellites heard");
  // Five characters of prefix and eight of time make 13; the time's own characters are not
  // examined.
  Require(
      after.m_strUtc.empty() || (after.m_strUtc.size() == 13 && after.m_strUtc.compare(0, 5, "UTC: ") == 0),
      "the UTC text is malformed");
  if (!changes.bFix) {
    // Exact comparison is intended, as an untouched double keeps its value.
    Require(after.m_dLong == before.m_dLong && after.m_dLat == before.m_dLat,
            "the position moved without a fix");
    Require(after.m_strUtc == before.m_strUtc, "the time changed without a fix");
    // From 3 the age may stay or fall, but 4 would abort.
    Require(after.m_nFixAge <= before.m_nFixAge, "the fix renewed itself");
  }
  if (!changes.bTarget) {
    Require(after.m_dTargetLong == before.m_dTargetLong && after.m_dTargetLat == before.m_dTargetLat,
            "the target moved without a waypoint");
  }
}

void CheckGpsTick(const CGpsState& before, const CGpsState& after, const GpsChanges& changes) {
  CheckGpsStep(before, after, changes);
  Require(!changes.bFix && !changes.bTarget, "a tick brought a fix");
}
