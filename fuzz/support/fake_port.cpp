// The fake port's source: no device behind it, and the reader's thread has
// nothing to wait on but Close. Bytes that arrived are stored into the real
// receive ring, in batches as the thread stores them, when the dialog's
// drain next reads, so a run never depends on the thread's timing.
#include "fake_port.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

// The reader thread stores at most this many bytes under one lock.
constexpr std::size_t kReaderBatch = 1023;

std::string g_arrived;

class CFakeSource final : public CPortSource {
public:
  EPortFailure Connect() override {
    g_arrived.clear();
    return EPortFailure::None;
  }
  void Shut() override {}
  EReceive Receive(CReceiveRing&, const CStopSignal& stop) override {
    return stop.Wait(-1) ? EReceive::Stopped : EReceive::Idle;
  }
  void BeforeReadByte(CReceiveRing& ring) override {
    if (g_arrived.empty()) return;
    const auto* bytes = reinterpret_cast<const uint8_t*>(g_arrived.data());
    for (std::size_t done = 0; done < g_arrived.size(); done += kReaderBatch)
      ring.Store(bytes + done, std::min(kReaderBatch, g_arrived.size() - done));
    g_arrived.clear();
  }
};

}  // namespace

namespace tarnik::fake_port {

void Install(CComReader& reader) {
  reader.SetSourceFactory([](const std::string&, const SLineSettings&) -> std::unique_ptr<CPortSource> {
    return std::make_unique<CFakeSource>();
  });
}

void Arrive(std::string_view bytes) { g_arrived.append(bytes); }

}  // namespace tarnik::fake_port
