#include "gps/nmea_interpreter.h"

#include "locator/sphere.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <optional>

namespace {

constexpr std::size_t kMaxLineText = 199;
constexpr std::size_t kMinLineText = 11;
constexpr int kFreshTicks = 5;
constexpr int kSimulatedQuality = 8;
// GSV: total, number and satellites in view, then blocks of four fields
// (number, elevation, azimuth, signal-to-noise), then an optional signal id.
constexpr std::size_t kGsvFirstBlock = 4;
constexpr std::size_t kGsvBlock = 4;
// Bounds what a stream of nonsense can make the sequences hold.
constexpr int kMaxGsvSentences = 99;

using Field = std::optional<std::string_view>;

bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Any two-letter talker; proprietary sentences ("$P...") are not ours.
bool HasTalker(std::string_view text) {
  return text.size() >= 3 && text[0] == '$' && IsUpper(text[1]) && IsUpper(text[2]) && text[1] != 'P';
}

// The bytes XORed together, eight at a time: XOR does not care how the
// bytes are grouped, so the eight lanes are folded into one at the end.
unsigned XorOfBytes(std::string_view bytes) {
  std::uint64_t lanes = 0;
  std::size_t i = 0;
  for (; i + 8 <= bytes.size(); i += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes.data() + i, 8);
    lanes ^= word;
  }
  lanes ^= lanes >> 32;
  lanes ^= lanes >> 16;
  lanes ^= lanes >> 8;
  unsigned sum = static_cast<unsigned>(lanes & 0xFF);
  for (; i < bytes.size(); ++i) sum ^= static_cast<unsigned char>(bytes[i]);
  return sum;
}

// A line without an asterisk carries no checksum and is read as it is.
bool ChecksumHolds(std::string_view text) {
  const std::size_t star = text.rfind('*');
  if (star == std::string_view::npos) return true;
  const std::string_view digits = text.substr(star + 1);
  if (digits.size() != 2 || HexValue(digits[0]) < 0 || HexValue(digits[1]) < 0) return false;
  return XorOfBytes(text.substr(1, star - 1)) ==
         static_cast<unsigned>(HexValue(digits[0]) * 16 + HexValue(digits[1]));
}

// The three letters of an address as one number, 0 for any other length.
constexpr std::uint32_t AddressCode(std::string_view address) {
  if (address.size() != 3) return 0;
  return static_cast<std::uint32_t>(static_cast<unsigned char>(address[0])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(address[1])) << 8 |
         static_cast<unsigned char>(address[2]);
}
constexpr std::uint32_t kGga = AddressCode("GGA");
constexpr std::uint32_t kGll = AddressCode("GLL");
constexpr std::uint32_t kRmc = AddressCode("RMC");
constexpr std::uint32_t kGns = AddressCode("GNS");
constexpr std::uint32_t kRmb = AddressCode("RMB");
constexpr std::uint32_t kGsv = AddressCode("GSV");

// Whether the line can be one of the sentences read at all: its address,
// the three letters behind the talker, is one of them and a comma ends it.
// Any other line would come to nothing through the checksum and the fields,
// so they are spared.
bool HasOwnAddress(std::string_view text) {
  if (text.size() < 7 || text[6] != ',') return false;
  const std::uint32_t address = AddressCode(text.substr(3, 3));
  return address == kGga || address == kGll || address == kRmc || address == kGns || address == kRmb ||
         address == kGsv;
}

char FirstChar(Field field) { return field && !field->empty() ? (*field)[0] : '\0'; }

// Whether the sentence itself says it holds a fix.
bool SaysFix(std::uint32_t address, const tarnik::nmea::SentenceFields& fields) {
  if (address == kGga) {
    // Quality 0 is no fix, 8 a simulator's (a receiver in demo mode).
    const Field quality = fields.Field(6);
    const int value = quality ? tarnik::nmea::ReadInteger(*quality) : 0;
    return value > 0 && value != kSimulatedQuality;
  }
  if (address == kGll) {
    // Receivers before the status field existed send five fields.
    const Field status = fields.Field(6);
    return !status || FirstChar(status) == 'A';
  }
  if (address == kRmc) return FirstChar(fields.Field(2)) == 'A';
  if (address == kGns) {
    // One mode letter per system; 'N' is a system without a fix, 'S' a simulator.
    const Field mode = fields.Field(6);
    return mode && mode->find_first_not_of("NS") != std::string_view::npos;
  }
  return false;
}

// A position from four fields (latitude, N/S, longitude, E/W), or nothing
// when a coordinate is missing, too short or off the globe.
std::optional<std::pair<double, double>> ReadPosition(const tarnik::nmea::SentenceFields& fields,
                                                      std::size_t at) {
  const Field latitude = fields.Field(at);
  const Field longitude = fields.Field(at + 2);
  const std::optional<double> lat = latitude ? tarnik::nmea::ReadLatitude(*latitude) : std::nullopt;
  const std::optional<double> lon = longitude ? tarnik::nmea::ReadLongitude(*longitude) : std::nullopt;
  if (!lat || !lon) return std::nullopt;
  if (!(std::fabs(*lat) <= kQuarterCircle) || !(std::fabs(*lon) <= kHalfCircle)) return std::nullopt;
  return std::make_pair(tarnik::nmea::ApplyHemisphere(*lon, fields.Field(at + 3), 'E'),
                        tarnik::nmea::ApplyHemisphere(*lat, fields.Field(at + 1), 'N'));
}

}  // namespace

GpsChanges CNmeaInterpreter::InterpretLine(std::string_view line, bool useTarget) {
  GpsChanges changes;
  if (m_State.m_nLines == 0) {
    // The first line may be the tail of a sentence cut by the port's opening.
    ++m_State.m_nLines;
    return changes;
  }
  // A NUL ends the line's text (receivers pad with them).
  const std::string_view text = line.substr(0, line.find('\0'));
  if (text.size() > kMaxLineText || text.size() < kMinLineText) {
    ++m_State.m_nLines;
    return changes;
  }
  if (!HasTalker(text)) return changes;
  ++m_State.m_nLines;
  if (!HasOwnAddress(text)) return changes;
  // A damaged sentence must not move the position.
  if (!ChecksumHolds(text)) return changes;
  const tarnik::nmea::SentenceFields fields(text);
  if (fields.Count() < 2) return changes;
  const std::uint32_t address = AddressCode(*fields.Field(0));
  switch (address) {
    case kGll:
      if (SaysFix(address, fields)) TakeFix(fields, {1, 5, 0, 0}, changes);
      break;
    case kGga:
    case kGns:
      if (SaysFix(address, fields)) TakeFix(fields, {2, 1, 7, 9}, changes);
      break;
    case kRmc:
      if (SaysFix(address, fields)) TakeFix(fields, {3, 1, 0, 0}, changes);
      break;
    case kRmb:
      if (useTarget) TakeTarget(fields, changes);
      break;
    case kGsv:
      CountSatellites(text.substr(1, 2), fields, changes);
      break;
    default:
      break;
  }
  return changes;
}

GpsChanges CNmeaInterpreter::Tick() {
  GpsChanges changes;
  if (m_State.m_nFixAge > 0 && --m_State.m_nFixAge == 0) changes.bStaleText = true;
  return changes;
}

void CNmeaInterpreter::TakeFix(const tarnik::nmea::SentenceFields& fields, const FixLayout& layout,
                               GpsChanges& changes) {
  // Empty or short coordinates (a receiver without a fix) are no fix.
  const auto position = ReadPosition(fields, layout.nLatitude);
  if (!position) return;
  m_State.m_dLong = position->first;
  m_State.m_dLat = position->second;
  m_State.m_nFixAge = kFreshTicks;
  if (layout.nAltitude != 0) {
    if (const Field altitude = fields.Field(layout.nAltitude))
      m_State.m_dAltitude = tarnik::nmea::ReadDecimal(*altitude);
  }
  if (layout.nSats != 0) {
    if (const Field sats = fields.Field(layout.nSats))
      m_State.m_nSatsInUse = tarnik::nmea::ReadInteger(*sats);
  }
  const Field time = fields.Field(layout.nTime);
  if (time && time->size() > 5) {
    // hhmmss[.sss]: the fraction of a second is dropped.
    const std::string_view t = *time;
    const char utc[] = {'U', 'T', 'C', ':', ' ', t[0], t[1], ':', t[2], t[3], ':', t[4], t[5]};
    m_State.m_strUtc.assign(utc, sizeof utc);
  }
  changes.bFix = true;
}

void CNmeaInterpreter::TakeTarget(const tarnik::nmea::SentenceFields& fields, GpsChanges& changes) {
  // The destination waypoint; an RMB without an active one has empty fields.
  const auto position = ReadPosition(fields, 6);
  if (!position) return;
  m_State.m_dTargetLong = position->first;
  m_State.m_dTargetLat = position->second;
  changes.bTarget = true;
}

void CNmeaInterpreter::CountSatellites(std::string_view talker, const tarnik::nmea::SentenceFields& fields,
                                       GpsChanges& changes) {
  const std::size_t count = fields.Count();
  if (count < kGsvFirstBlock) return;
  const std::size_t blocks = (count - kGsvFirstBlock) / kGsvBlock;
  const bool hasSignal = (count - kGsvFirstBlock) % kGsvBlock == 1;
  const std::string_view signal = hasSignal ? *fields.Field(count - 1) : std::string_view();
  const SignalKey key = static_cast<SignalKey>(static_cast<unsigned char>(talker[0])) << 16 |
                        static_cast<SignalKey>(static_cast<unsigned char>(talker[1])) << 8 |
                        (signal.empty() ? 0u : static_cast<unsigned char>(signal[0]));
  const int total = tarnik::nmea::ReadInteger(*fields.Field(1));
  const int number = tarnik::nmea::ReadInteger(*fields.Field(2));
  CSequence& sequence = m_Running[key];
  // Cleared rather than replaced, so that the satellites' storage is reused.
  const auto restart = [&sequence](int nTotal, int nNext) {
    sequence.m_nTotal = nTotal;
    sequence.m_nNext = nNext;
    sequence.m_Heard.clear();
  };
  if (number == 1) restart(total, 1);
  // A lost or repeated sentence spoils the sequence until its next start.
  if (total < 1 || total > kMaxGsvSentences || number != sequence.m_nNext || total != sequence.m_nTotal) {
    restart(0, 0);
    return;
  }
  std::vector<int>& heard = sequence.m_Heard;
  for (std::size_t block = 0; block < blocks; ++block) {
    const std::size_t at = kGsvFirstBlock + block * kGsvBlock;
    const std::string_view satellite = *fields.Field(at);
    // Receivers write "00" or nothing for a satellite they do not track.
    if (!satellite.empty() && tarnik::nmea::ReadInteger(*fields.Field(at + 3)) > 0) {
      const int id = tarnik::nmea::ReadInteger(satellite);
      const auto place = std::lower_bound(heard.begin(), heard.end(), id);
      if (place == heard.end() || *place != id) heard.insert(place, id);
    }
  }
  if (number < total) {
    ++sequence.m_nNext;
    return;
  }
  m_Complete[key].swap(heard);
  restart(0, 0);
  PublishHeard();
  if (m_State.m_nFixAge == 0) changes.bStaleText = true;
}

void CNmeaInterpreter::PublishHeard() {
  // A satellite heard on several signals of its constellation counts once.
  int heard = 0;
  for (auto group = m_Complete.begin(); group != m_Complete.end();) {
    const SignalKey talker = group->first >> 8;
    auto next = std::next(group);
    if (next == m_Complete.end() || next->first >> 8 != talker) {
      // One signal: its satellites are distinct already.
      heard += static_cast<int>(group->second.size());
      group = next;
      continue;
    }
    // Each signal's satellites are sorted and distinct, so their union is
    // merged rather than sorted.
    m_TalkerHeard.assign(group->second.begin(), group->second.end());
    for (++group; group != m_Complete.end() && group->first >> 8 == talker; ++group) {
      m_Merged.clear();
      std::set_union(m_TalkerHeard.begin(), m_TalkerHeard.end(), group->second.begin(), group->second.end(),
                     std::back_inserter(m_Merged));
      m_TalkerHeard.swap(m_Merged);
    }
    heard += static_cast<int>(m_TalkerHeard.size());
  }
  m_State.m_nSatsHeard = heard;
}
