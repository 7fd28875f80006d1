#pragma once

#include <cstddef>
#include <cstdint>
#include <atomic>
#include <mutex>
#include <string>
#include <thread>

// The bytes received from the port on their way from the reader thread to
// the window thread. The writer never moves the read index: when the ring
// overflows, a stored byte that lands the write index on the read index makes
// the ring read as empty, so the oldest 16,384 unread bytes are dropped at
// once and reading resumes with what arrives afterwards.
// A lock for sections of a microsecond or so (one batch of the reader, or
// one drain of up to 16 KB): both sides hold it only to copy bytes.
class CSpinLock {
public:
  void lock() {
    while (m_bHeld.exchange(true, std::memory_order_acquire)) {
      while (m_bHeld.load(std::memory_order_relaxed)) std::this_thread::yield();
    }
  }
  void unlock() { m_bHeld.store(false, std::memory_order_release); }

private:
  std::atomic<bool> m_bHeld{false};
};

class CReceiveRing {
public:
  static constexpr int32_t kSize = 16384;

  // Stores a whole batch under one lock (the reader thread's side).
  void Store(const uint8_t* pBytes, std::size_t nCount);
  // Appends everything stored and not yet handed out to out, oldest first,
  // under one lock (the window thread's side); the count appended.
  std::size_t Drain(std::string& out);
  // Bytes stored and not yet handed out.
  int32_t Pending();
  // Empties the ring; only while no writer runs.
  void Reset();

private:
  uint8_t m_Ring[kSize] = {};
  int32_t m_nWrite = 0;
  int32_t m_nRead = 0;
  CSpinLock m_cs;
};
