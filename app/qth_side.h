// One side of the main dialog's entry, My QTH or Target QTH: the texts of its
// six DMS edits and its locator edit, and its two hemisphere choices. It
// knows how those texts read; the rules between the sides are CQthEntry's.
#pragma once

#include "locator/arc_seconds.h"
#include "locator/dms.h"

#include <array>
#include <optional>
#include <string>

// The DMS edits of a side, in this order.
enum EDmsField { kLonDeg, kLonMin, kLonSec, kLatDeg, kLatMin, kLatSec, kDmsFields };

// A hemisphere choice: 0 East or North, 1 West or South, -1 none chosen.
inline constexpr int kNoHemisphere = -1;

class CQthSide {
public:
  const std::string& Dms(int field) const { return m_strDms[static_cast<std::size_t>(field)]; }
  const std::string& Locator() const { return m_strLocator; }
  int LonHemisphere() const { return m_nLonHemi; }
  int LatHemisphere() const { return m_nLatHemi; }
  // The locator text, upper-cased, is a six-character locator (blanks around it allowed).
  bool HoldsValidLocator() const;

  void SetDms(int field, std::string text) { m_strDms[static_cast<std::size_t>(field)] = std::move(text); }
  void SetHemisphere(bool longitude, int index) { (longitude ? m_nLonHemi : m_nLatHemi) = index; }
  void SetLocator(std::string text) { m_strLocator = std::move(text); }

  // The position the six texts and the buttons give, also written as the
  // locator text; nothing (and an empty locator text) when all six are
  // empty or a number is out of range. One empty text among filled ones
  // reads 0; no button chosen counts as West or South.
  std::optional<Position> ReadDms();
  // The centre of the locator text's subsquare; nothing when it is no
  // locator, and then the DMS texts and the hemispheres are emptied.
  std::optional<Position> ReadLocator();
  // The numbers and hemispheres of a split position, as the edits show them.
  void WriteDms(const DmsEntry& lon, const DmsEntry& lat);

private:
  std::array<std::string, kDmsFields> m_strDms;
  std::string m_strLocator;
  int m_nLonHemi = kNoHemisphere;
  int m_nLatHemi = kNoHemisphere;
};
