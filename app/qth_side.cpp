/*
 * Converts one side's texts to a position and back. The two reads also change state: ReadDms
 * rewrites the locator text, and ReadLocator empties the DMS texts when the locator is invalid, so
 * neither can be called as a plain query.
 */
#include "app/qth_side.h"

#include "locator/dms_text.h"
#include "locator/locator.h"

#include <cctype>

namespace {

// Changes only a to z, whatever the locale, and works on a copy, so the typed case stays in the
// edit.
std::string UpperText(const std::string& text) {
  std::string upper = text;
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return upper;
}

// A DMS text's number, fraction included; nothing for an empty (or blank) text.
std::optional<double> ReadNumber(const std::string& text) {
  // Keeps an empty edit distinct from a typed 0, which ReadDms needs.
  if (IsBlankDmsText(text)) return std::nullopt;
  return ReadDmsNumber(text);
}

}  // namespace

bool CQthSide::HoldsValidLocator() const { return IsValidLocator(UpperText(m_strLocator)); }

std::optional<Position> CQthSide::ReadDms() {
  std::optional<double> numbers[kDmsFields];
  bool anyTyped = false;
  for (int field = 0; field < kDmsFields; ++field) {
    numbers[field] = ReadNumber(Dms(field));
    anyTyped = anyTyped || numbers[field].has_value();
  }
  // Six empty edits are no position at all, not 0 0 0.
  if (!anyTyped) {
    m_strLocator.clear();
    return std::nullopt;
  }
  // With only the longitude degrees typed as 37, the numbers become 37 0 0 and 0 0 0.
  const auto at = [&](int field) { return numbers[field].value_or(0.0); };
  Position position{};
  m_strLocator = MakeLocator(DmsNumbers{at(kLonDeg), at(kLonMin), at(kLonSec)}, m_nLonHemi == 0,
                             DmsNumbers{at(kLatDeg), at(kLatMin), at(kLatSec)}, m_nLatHemi == 0, position);
  // An empty locator is the sign that the numbers gave no position, so the local one is not
  // returned.
  if (m_strLocator.empty()) return std::nullopt;
  return position;
}

std::optional<Position> CQthSide::ReadLocator() {
  const std::string upper = UpperText(m_strLocator);
  if (!IsValidLocator(upper)) {
    // The locator text itself stays, so a half-typed one can be completed.
    m_nLonHemi = m_nLatHemi = kNoHemisphere;
    for (std::string& text : m_strDms) text.clear();
    return std::nullopt;
  }
  // The validity test allows blanks around the locator, so they are trimmed before the centre is
  // taken.
  return LocatorCentre(TrimLocatorText(upper));
}

void CQthSide::WriteDms(const DmsEntry& lon, const DmsEntry& lat) {
  m_nLonHemi = lon.hemisphere;
  m_nLatHemi = lat.hemisphere;
  // Must follow the order of EDmsField, since the index serves as the field number below.
  const int numbers[kDmsFields] = {lon.degrees, lon.minutes, lon.seconds,
                                   lat.degrees, lat.minutes, lat.seconds};
  for (int field = 0; field < kDmsFields; ++field) SetDms(field, std::to_string(numbers[field]));
}
