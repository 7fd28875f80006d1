// The receiver's sentences: GLL and GGA fix My QTH, RMB gives the target
// while "Use GPS target" is on, GSV counts the satellites heard.
#include "app/tarnik_dlg.h"

#include "gps/nmea_fields.h"

namespace {

constexpr std::size_t kMaxLineText = 199;
constexpr std::size_t kMinLineText = 11;
constexpr int kFreshFix = 5;
constexpr std::size_t kGsvFields = 20;

// An empty field's first character is its end, as in the receiver's C text.
char FirstChar(CTarnikDlg::Field field) { return field && !field->empty() ? (*field)[0] : '\0'; }

}  // namespace

void CTarnikDlg::InterpretLine(const CString& line) {
  if (m_nLines == 0) {
    // The first line may be the tail of a sentence cut by the port's opening.
    ++m_nLines;
    return;
  }
  std::string_view text(line.GetString(), line.GetLength());
  // A NUL ends the line's text (receivers pad with them).
  text = text.substr(0, text.find('\0'));
  if (text.size() > kMaxLineText || text.size() < kMinLineText) {
    ++m_nLines;
    return;
  }
  if (text.substr(0, 3) != "$GP") return;
  const nmea::SentenceFields fields(text);
  if (fields.Count() < 2) {
    ++m_nLines;
    return;
  }
  const auto f = [&fields](std::size_t k) { return fields.Field(k); };
  const std::string_view address = *f(0);
  if (address == "GLL") {
    ApplyFix(f(1), f(2), f(3), f(4), std::nullopt, std::nullopt, f(5));
  } else if (address == "GGA") {
    ApplyFix(f(2), f(3), f(4), f(5), f(9), f(7), f(1));
  } else if (address == "RMB") {
    if (m_bUseGpsTarget) ApplyTarget(f(6), f(7), f(8), f(9));
  } else if (address == "GSV") {
    if (fields.Count() >= kGsvFields) CountSatellites(f(1), f(2), {f(7), f(11), f(15), f(19)});
  }
  ++m_nLines;
}

void CTarnikDlg::ApplyFix(Field latitude, Field northSouth, Field longitude, Field eastWest,
                          Field altitude, Field satellites, Field time) {
  const std::optional<double> lat = latitude ? nmea::ReadLatitude(*latitude) : std::nullopt;
  const std::optional<double> lon = longitude ? nmea::ReadLongitude(*longitude) : std::nullopt;
  // Without both coordinates (a receiver without a fix sends empty fields)
  // the sentence is no fix: nothing changes and the fix line is not renewed.
  if (!lat || !lon) return;
  m_nFixAge = kFreshFix;
  m_MyLat.m_dValue = nmea::ApplyHemisphere(*lat, northSouth, 'N');
  m_MyLong.m_dValue = nmea::ApplyHemisphere(*lon, eastWest, 'E');
  if (altitude) m_dAltitude = nmea::ReadDecimal(*altitude);
  if (satellites) m_nSats = nmea::ReadInteger(*satellites);
  if (time && time->size() > 5) {
    // hhmmss[.sss]: the fraction of a second is dropped.
    const char* t = time->data();
    m_strUtc.Format("UTC: %.2s:%.2s:%.2s", t, t + 2, t + 4);
  }
  m_bNewFix = TRUE;
}

void CTarnikDlg::ApplyTarget(Field latitude, Field northSouth, Field longitude, Field eastWest) {
  const std::optional<double> lat = latitude ? nmea::ReadLatitude(*latitude) : std::nullopt;
  const std::optional<double> lon = longitude ? nmea::ReadLongitude(*longitude) : std::nullopt;
  // An RMB without an active waypoint carries empty fields: no target.
  if (!lat || !lon) return;
  m_dTargetLat = nmea::ApplyHemisphere(*lat, northSouth, 'N');
  m_dTargetLong = nmea::ApplyHemisphere(*lon, eastWest, 'E');
  m_bTargetSet = true;
  ShowGpsTarget();
}

void CTarnikDlg::ShowGpsTarget() {
  // The hemisphere is judged on the unrounded value, so 0.3 shows East.
  const DmsEntry lon = SplitWaypointArcSeconds(m_dTargetLong);
  const DmsEntry lat = SplitWaypointArcSeconds(m_dTargetLat);
  m_nTargetLonHemi = lon.hemisphere;
  m_nTargetLatHemi = lat.hemisphere;
  UpdateData(FALSE);
  // Each write runs the target DMS flow, as typing would.
  WriteDms(TargetSide(), lon, lat);
  UpdateData(FALSE);
  OnChangeTargetDms();
}

void CTarnikDlg::CountSatellites(Field inSequence, Field number, const Field (&signals)[4]) {
  if (m_nFixAge > 0) --m_nFixAge;
  if (FirstChar(number) == '1') m_nSatCount = 0;
  for (const Field& signal : signals) {
    if (signal && !signal->empty()) ++m_nSatCount;
  }
  if (FirstChar(inSequence) != FirstChar(number)) return;
  m_nSats = m_nSatCount;
  if (m_nFixAge == 0) {
    CString text;
    text.Format("only %i sats", m_nSats);
    m_FixText.SetWindowText(text);
  }
}
