// The receiver's sentences turned into a small GPS state: own position,
// altitude, satellites, UTC text, freshness and the waypoint target.
// Standard C++ only: lines and ticks in, the state and what changed out.
#pragma once

#include "gps/nmea_fields.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// What one line or tick changed, for the owner to move into its display.
struct GpsChanges {
  bool bFix = false;        // a fix of the own position was stored
  bool bTarget = false;     // a waypoint target was stored
  bool bStaleText = false;  // "only %i sats" with the satellites heard is due
};

struct CGpsState {
  double m_dLong = 0.0;  // arc-seconds, east positive; valid after the first fix
  double m_dLat = 0.0;   // arc-seconds, north positive
  double m_dAltitude = 0.0;
  int m_nSatsInUse = 0;  // from the last fix sentence that gives them
  int m_nSatsHeard = 0;  // distinct satellites with a signal in the latest complete GSV sequences
  std::string m_strUtc;  // "UTC: hh:mm:ss" of the last fix that carried a time
  int m_nFixAge = 0;     // ticks left while the last fix is fresh; 0 is stale
  double m_dTargetLong = 0.0;
  double m_dTargetLat = 0.0;
  int m_nLines = 0;  // lines handed over; only zero matters
};

class CNmeaInterpreter {
public:
  // One line as received, without its CR/LF (any bytes, NUL included).
  // RMB waypoints are taken only with `useTarget`.
  GpsChanges InterpretLine(std::string_view line, bool useTarget);
  // One timer tick (a second): the fix ages and turns stale after five.
  GpsChanges Tick();

  const CGpsState& State() const { return m_State; }
  // The first line of a run is dropped; this counts it as dropped already.
  void SpendFirstLine() {
    if (m_State.m_nLines == 0) m_State.m_nLines = 1;
  }

private:
  // Where a fix sentence keeps its fields; 0 where it has none (field 0 is
  // the address). The latitude's three neighbours follow it.
  struct FixLayout {
    std::size_t nLatitude;
    std::size_t nTime;
    std::size_t nSats;
    std::size_t nAltitude;
  };
  void TakeFix(const tarnik::nmea::SentenceFields& fields, const FixLayout& layout, GpsChanges& changes);
  void TakeTarget(const tarnik::nmea::SentenceFields& fields, GpsChanges& changes);
  void CountSatellites(std::string_view talker, const tarnik::nmea::SentenceFields& fields,
                       GpsChanges& changes);
  void PublishHeard();

  // One GSV sequence being collected, per talker and signal.
  struct CSequence {
    int m_nTotal = 0;
    int m_nNext = 0;           // number of the sentence expected next; 0 when none runs
    std::vector<int> m_Heard;  // sorted, each satellite once
  };
  // The talker's two letters, then the signal id's first byte (0 when none):
  // ordered by talker first, so one talker's signals sit side by side.
  using SignalKey = std::uint32_t;

  CGpsState m_State;
  std::map<SignalKey, CSequence> m_Running;
  std::map<SignalKey, std::vector<int>> m_Complete;
  // PublishHeard's scratch, kept to spare allocations.
  std::vector<int> m_TalkerHeard;
  std::vector<int> m_Merged;
};
