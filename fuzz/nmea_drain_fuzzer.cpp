// The receiver's bytes on the way the dialog's one-second drain takes them:
// stored into the receive ring in the reader's batches, drained at each
// tick after the fix has aged, cut into lines, and interpreted. The ring
// hands out what was stored (only the newest bytes after an overflow), the
// cutter's lines do not depend on where the ticks cut the stream, and the
// GPS state stays sound after every line and tick.
//
// Input: one mode byte, then the bytes the receiver sends.
//   bit 0     "Use GPS target" ticked
//   bit 1     the run's first line already spent
//   bits 2-4  bytes per tick: 1, 3, 17, 82, 480 (4800 baud), 1023, all, or a
//             flood of the bytes repeated past the ring's size in one tick
#include "gps_state_check.h"

#include "gps/line_cutter.h"
#include "gps/nmea_interpreter.h"
#include "gps/receive_ring.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::size_t kRingSize = CReceiveRing::kSize;
// What a serial source stores under one lock.
constexpr std::size_t kReaderBatch = 1023;
constexpr std::size_t kAll = 0;
constexpr std::size_t kFlood = 1;
constexpr std::size_t kBytesPerTick[] = {1, 3, 17, 82, 480, 1023, kAll, kFlood};

void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "broken invariant: %s\n", what);
  std::abort();
}

class CDrain {
public:
  // The ring and the cutter serve every input, emptied as a reopened port
  // empties them.
  CDrain(CReceiveRing& ring, CLineCutter& cutter, bool useTarget, bool firstLineSpent)
      : m_Ring(ring), m_Cutter(cutter), m_bUseTarget(useTarget) {
    m_Ring.Reset();
    m_Cutter.Clear();
    Require(m_Ring.Pending() == 0 && m_Cutter.Unfinished().empty(), "a reset ring or cutter holds bytes");
    if (firstLineSpent) m_Gps.SpendFirstLine();
  }

  // The bytes arrive, then the tick drains them.
  void Tick(std::string_view arrived) {
    for (std::size_t at = 0; at < arrived.size(); at += kReaderBatch) {
      const std::string_view batch = arrived.substr(at, kReaderBatch);
      m_Ring.Store(reinterpret_cast<const std::uint8_t*>(batch.data()), batch.size());
    }
    const CGpsState before = m_Gps.State();
    const GpsChanges aged = m_Gps.Tick();
    CheckGpsTick(before, m_Gps.State(), aged);

    Require(static_cast<std::size_t>(m_Ring.Pending()) == arrived.size() % kRingSize,
            "the pending count is off");
    m_strDrained.clear();
    Require(m_Ring.Drain(m_strDrained) == m_strDrained.size(), "the drain miscounts");
    // Overflowing whole rings leaves the newest bytes beyond them.
    Require(std::string_view(m_strDrained) == arrived.substr(arrived.size() - arrived.size() % kRingSize),
            "the ring lost or made bytes");
    m_Cutter.Cut(m_strDrained, [this](std::string_view line) { Interpret(line); });
    Require(m_Cutter.Unfinished().size() <= CLineCutter::kMaxLine, "the pending line grows");
  }

  const std::vector<std::string>& Lines() const { return m_Lines; }

private:
  void Interpret(std::string_view line) {
    Require(!line.empty() && line.size() <= CLineCutter::kMaxLine, "a line empty or too long");
    Require(line.find_first_of("\r\n") == std::string_view::npos, "a line holds its end");
    m_Lines.emplace_back(line);
    const CGpsState before = m_Gps.State();
    const GpsChanges changes = m_Gps.InterpretLine(line, m_bUseTarget);
    CheckGpsStep(before, m_Gps.State(), changes);
  }

  CReceiveRing& m_Ring;
  CLineCutter& m_Cutter;
  const bool m_bUseTarget;
  CNmeaInterpreter m_Gps;
  std::string m_strDrained;
  std::vector<std::string> m_Lines;
};

// The lines of the stream when one chunk brings it all.
std::vector<std::string> LinesOfWhole(std::string_view bytes) {
  std::vector<std::string> lines;
  CLineCutter cutter;
  cutter.Cut(bytes, [&lines](std::string_view line) { lines.emplace_back(line); });
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t mode = data[0];
  const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  static CReceiveRing ring;
  static CLineCutter cutter;
  CDrain drain(ring, cutter, (mode & 1) != 0, (mode & 2) != 0);

  const std::size_t perTick = kBytesPerTick[(mode >> 2) & 7];
  if (perTick == kFlood) {
    if (bytes.empty()) return 0;
    std::string flood;
    while (flood.size() <= kRingSize) flood.append(bytes);
    drain.Tick(flood);
    // What arrives after the overflow still reads.
    drain.Tick(bytes);
    drain.Tick({});
    return 0;
  }
  const std::size_t step = perTick == kAll ? bytes.size() : perTick;
  for (std::size_t at = 0; at < bytes.size(); at += step) drain.Tick(bytes.substr(at, step));
  // A tick with nothing new.
  drain.Tick({});
  Require(drain.Lines() == LinesOfWhole(bytes), "the ticks changed the lines");
  return 0;
}
