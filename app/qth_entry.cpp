/*
 * Each input changes one side's texts, derives that side's position from them, and then recomputes
 * or clears the distance and direction. DMS edits, hemisphere buttons and receiver positions pass
 * through ReadDms, which also rewrites the locator; a typed locator goes the other way and fills
 * the DMS texts.
 */
#include "app/qth_entry.h"

#include "locator/path.h"

namespace {

ESide Other(ESide side) { return side == ESide::My ? ESide::Target : ESide::My; }

}  // namespace

void CQthEntry::TypeDms(ESide side, int field, std::string text) {
  Editable(side).SetDms(field, std::move(text));
  ReadDms(side);
}

void CQthEntry::ChooseHemisphere(ESide side, bool longitude, int index) {
  Editable(side).SetHemisphere(longitude, index);
  ReadDms(side);
}

void CQthEntry::TypeLocator(ESide side, std::string text) {
  CQthSide& entry = Editable(side);
  entry.SetLocator(std::move(text));
  const std::optional<Position> centre = entry.ReadLocator();
  if (!centre) {
    // The side's stored position is left as it was; only the results go.
    ClearResults();
    return;
  }
  Store(side, *centre);
  ShowPathUnless(side);
  // Not followed by ReadDms, which would replace the locator text being typed.
  entry.WriteDms(SplitArcSeconds(centre->lon), SplitArcSeconds(centre->lat));
}

void CQthEntry::ShowMyQth(Position position) {
  // Keeps the unrounded value only if the texts cannot be read back; otherwise ReadDms stores the
  // whole-second one over it.
  m_MyQth = position;
  m_My.WriteDms(SplitArcSeconds(position.lon), SplitArcSeconds(position.lat));
  ReadDms(ESide::My);
}

void CQthEntry::ShowGpsTarget(Position position) {
  m_TargetQth = position;
  m_Target.WriteDms(SplitWaypointArcSeconds(position.lon), SplitWaypointArcSeconds(position.lat));
  ReadDms(ESide::Target);
}

void CQthEntry::Store(ESide side, Position position) {
  if (side == ESide::My)
    m_MyQth = position;
  else
    m_TargetQth = position;
}

void CQthEntry::ReadDms(ESide side) {
  const std::optional<Position> entered = Editable(side).ReadDms();
  // Out of range or all empty: no locator and no path; the position stays.
  if (!entered) {
    ClearResults();
    return;
  }
  Store(side, *entered);
  ShowPathUnless(side);
}

// An invalid or incomplete text in the other locator has left the other
// stored position behind.
void CQthEntry::ShowPathUnless(ESide side) {
  // Only the other side needs the test: both callers have just stored this side's position from
  // readable texts.
  if (Side(Other(side)).HoldsValidLocator())
    ShowPath();
  else
    ClearResults();
}

void CQthEntry::ShowPath() {
  if (!m_TargetQth) {
    ClearResults();
    return;
  }
  const PathTexts path = ComputePath(m_MyQth.lon, m_MyQth.lat, m_TargetQth->lon, m_TargetQth->lat);
  m_strDistance.assign(path.distance.view());
  m_strDirection.assign(path.direction.view());
}

void CQthEntry::ClearResults() {
  m_strDistance.clear();
  m_strDirection.clear();
}
