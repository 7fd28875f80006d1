// The POSIX reader's own parts: its sources (a terminal device or gpsd) and
// its thread.
#include "gps/com_reader.h"

#include "gps/gpsd_source.h"
#include "gps/serial_source_posix.h"

#include <chrono>

#include <pthread.h>
#include <unistd.h>

namespace {

constexpr int kStopWaitMs = 1100;
constexpr int kStopPollMs = 10;

}  // namespace

std::unique_ptr<CPortSource> tarnik::gps::MakeStandardSource(const std::string& strName,
                                                             const SLineSettings& line) {
  if (CGpsdSource::NamesGpsd(strName)) return std::make_unique<CGpsdSource>(strName);
  return std::make_unique<CSerialSource>(strName, line);
}

bool CComReader::StartThread() {
  m_bThreadEnded = false;
  m_Begun = std::promise<bool>();
  std::future<bool> begun = m_Begun.get_future();
  try {
    m_hThread = std::thread(&CComReader::RunThread, this);
  } catch (...) {
    m_bThreadEnded = true;
    return false;
  }
  return begun.get();
}

void CComReader::StopThread() {
  if (!m_hThread.joinable()) return;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kStopWaitMs);
  while (!m_bThreadEnded && std::chrono::steady_clock::now() < deadline) usleep(kStopPollMs * 1000);
  // The standard sources only block in poll(), a cancellation point, and
  // never hold the ring's lock across it.
  if (!m_bThreadEnded) pthread_cancel(m_hThread.native_handle());
  m_hThread.join();
}
