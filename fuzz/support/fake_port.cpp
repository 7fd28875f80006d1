// The fake port's source: the reader's thread waits for what Arrive hands
// it, or for Close, and stores it in batches as a device's source does.
// Arrive waits for the store, so a run never depends on the thread's timing.
#include "fake_port.h"

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>

namespace {

// The reader thread stores at most this many bytes under one lock.
constexpr std::size_t kReaderBatch = 1023;

class CFakeSource;

struct SFakeLine {
  std::mutex mutex;
  std::condition_variable changed;
  std::string strArrived;
  CFakeSource* pOpen = nullptr;
};
SFakeLine g_line;

class CFakeSource final : public CPortSource {
public:
  ~CFakeSource() override {
    const std::lock_guard<std::mutex> lock(g_line.mutex);
    if (g_line.pOpen == this) g_line.pOpen = nullptr;
    g_line.strArrived.clear();
  }
  EPortFailure Connect() override {
    const std::lock_guard<std::mutex> lock(g_line.mutex);
    g_line.pOpen = this;
    g_line.strArrived.clear();
    m_bInterrupted = false;
    return EPortFailure::None;
  }
  void Shut() override {}
  // Stores while holding the line's lock: Arrive sees the bytes gone only
  // once they are in the ring.
  EReceive Receive(CReceiveRing& ring, const CStopSignal&) override {
    std::unique_lock<std::mutex> lock(g_line.mutex);
    g_line.changed.wait(lock, [this] { return m_bInterrupted || !g_line.strArrived.empty(); });
    if (m_bInterrupted) return EReceive::Stopped;
    const auto* bytes = reinterpret_cast<const uint8_t*>(g_line.strArrived.data());
    for (std::size_t done = 0; done < g_line.strArrived.size(); done += kReaderBatch)
      ring.Store(bytes + done, std::min(kReaderBatch, g_line.strArrived.size() - done));
    g_line.strArrived.clear();
    lock.unlock();
    g_line.changed.notify_all();
    return EReceive::Stored;
  }
  void Interrupt() override {
    {
      const std::lock_guard<std::mutex> lock(g_line.mutex);
      m_bInterrupted = true;
    }
    g_line.changed.notify_all();
  }

private:
  bool m_bInterrupted = false;
};

}  // namespace

namespace tarnik::fake_port {

void Install(CComReader& reader) {
  reader.SetSourceFactory([](const std::string&, const SLineSettings&) -> std::unique_ptr<CPortSource> {
    return std::make_unique<CFakeSource>();
  });
}

void Arrive(std::string_view bytes) {
  std::unique_lock<std::mutex> lock(g_line.mutex);
  if (g_line.pOpen == nullptr || bytes.empty()) return;
  g_line.strArrived.append(bytes);
  g_line.changed.notify_all();
  g_line.changed.wait(lock, [] { return g_line.strArrived.empty() || g_line.pOpen == nullptr; });
}

}  // namespace tarnik::fake_port
