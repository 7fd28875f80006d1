/*
 * Passes bytes through a circular buffer in which equal indices mean empty, so at most kSize - 1
 * can wait.
 */
#include "gps/receive_ring.h"

void CReceiveRing::Store(const uint8_t* pBytes, std::size_t nCount) {
  const std::lock_guard<CSpinLock> lock(m_cs);
  for (std::size_t i = 0; i < nCount; ++i) {
    m_Ring[m_nWrite] = pBytes[i];
    m_nWrite = (m_nWrite + 1) % kSize;
  }
}

int32_t CReceiveRing::Pending() {
  std::lock_guard<CSpinLock> lock(m_cs);
  // Adding kSize keeps the sum positive after the write index wraps: write 2, read 16380 gives 6.
  return (m_nWrite - m_nRead + kSize) % kSize;
}

int32_t CReceiveRing::ReadByte() {
  const std::lock_guard<CSpinLock> lock(m_cs);
  if (m_nRead == m_nWrite) return -1;
  const int32_t nByte = m_Ring[m_nRead];
  m_nRead = (m_nRead + 1) % kSize;
  return nByte;
}

void CReceiveRing::Reset() {
  m_nWrite = 0;
  m_nRead = 0;
}
