// A source the test drives, injected with SetSourceFactory on both builds:
// it answers Connect() as told, delivers the batches the test queues, loses
// its device on request, and records what the reader did with it.
#pragma once

#include "gps/com_reader.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>

struct SSourceScript {
  // A queued batch that makes the source report its device gone.
  static constexpr char kLose[] = "\x01lose";

  std::mutex mutex;
  std::condition_variable changed;
  std::deque<EPortFailure> connectResults;  // None once used up
  std::deque<std::string> batches;
  bool bBeginThread = true;

  std::string strName;
  int nConnects = 0;
  int nShuts = 0;
  bool bAlive = false;
  bool bInterrupted = false;
  bool bReceiving = false;
  bool bThreadEnded = false;
  bool bQuiescedAfterThread = false;

  void Queue(const std::string& strBatch) {
    const std::lock_guard<std::mutex> lock(mutex);
    batches.push_back(strBatch);
  }

  // Waits until the source's state satisfies pred; false after a deadline
  // that only a fault reaches.
  template <typename Pred>
  bool WaitFor(Pred pred) {
    std::unique_lock<std::mutex> lock(mutex);
    return changed.wait_for(lock, std::chrono::seconds(10), [&] { return pred(*this); });
  }
};

class CScriptedSource final : public CPortSource {
public:
  explicit CScriptedSource(std::shared_ptr<SSourceScript> pScript) : m_pScript(std::move(pScript)) {
    Update([](SSourceScript& s) { s.bAlive = true; });
  }
  ~CScriptedSource() override {
    Update([](SSourceScript& s) { s.bAlive = false; });
  }

  EPortFailure Connect() override {
    EPortFailure eResult = EPortFailure::None;
    Update([&](SSourceScript& s) {
      ++s.nConnects;
      if (!s.connectResults.empty()) {
        eResult = s.connectResults.front();
        s.connectResults.pop_front();
      }
    });
    return eResult;
  }
  void Shut() override {
    Update([](SSourceScript& s) { ++s.nShuts; });
  }
  // Looks for a queued batch every few milliseconds; the look is a wait on
  // the stop signal.
  EReceive Receive(CReceiveRing& ring, const CStopSignal& stop) override {
    for (;;) {
      std::string strBatch;
      {
        const std::lock_guard<std::mutex> lock(m_pScript->mutex);
        m_pScript->bReceiving = true;
        if (!m_pScript->batches.empty()) {
          strBatch = m_pScript->batches.front();
          m_pScript->batches.pop_front();
        }
      }
      m_pScript->changed.notify_all();
      if (strBatch == SSourceScript::kLose) return EReceive::Lost;
      if (!strBatch.empty()) {
        ring.Store(reinterpret_cast<const uint8_t*>(strBatch.data()), strBatch.size());
        return EReceive::Stored;
      }
      if (stop.Wait(2)) return EReceive::Stopped;
    }
  }
  bool BeginThread() override {
    const std::lock_guard<std::mutex> lock(m_pScript->mutex);
    return m_pScript->bBeginThread;
  }
  void EndThread() override {
    Update([](SSourceScript& s) { s.bThreadEnded = true; });
  }
  void Interrupt() override {
    Update([](SSourceScript& s) { s.bInterrupted = true; });
  }
  void Quiesce() override {
    Update([](SSourceScript& s) { s.bQuiescedAfterThread = s.bThreadEnded; });
  }

private:
  template <typename Change>
  void Update(Change change) {
    {
      const std::lock_guard<std::mutex> lock(m_pScript->mutex);
      change(*m_pScript);
    }
    m_pScript->changed.notify_all();
  }

  std::shared_ptr<SSourceScript> m_pScript;
};

// Makes every port of the reader open onto a scripted source.
inline std::shared_ptr<SSourceScript> InstallScriptedSource(CComReader& reader) {
  auto pScript = std::make_shared<SSourceScript>();
  reader.SetSourceFactory([pScript](const std::string& strName, const SLineSettings&) {
    {
      const std::lock_guard<std::mutex> lock(pScript->mutex);
      pScript->strName = strName;
    }
    return std::make_unique<CScriptedSource>(pScript);
  });
  return pScript;
}
