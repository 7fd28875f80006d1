// The interpreter alone, lines and ticks as the input spells them, without
// the ring and the cutter that the drain fuzzer feeds it through.
//
// Input: one mode byte, then lines cut at LF; an empty line is a tick.
//   bit 0  "Use GPS target" ticked
//   bit 1  the run's first line already spent
#include "gps_state_check.h"

#include "gps/nmea_interpreter.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const bool useTarget = (data[0] & 1) != 0;
  CNmeaInterpreter gps;
  if ((data[0] & 2) != 0) gps.SpendFirstLine();
  std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    const CGpsState before = gps.State();
    const GpsChanges changes = line.empty() ? gps.Tick() : gps.InterpretLine(line, useTarget);
    (line.empty() ? CheckGpsTick : CheckGpsStep)(before, gps.State(), changes);
  }
  return 0;
}
