#include "gps/receive_ring.h"

#include <algorithm>
#include <cstring>

// Two copies at most, each byte where storing them one by one would put it:
// of a batch longer than the ring only the newest kSize bytes stay.
void CReceiveRing::Store(const uint8_t* pBytes, std::size_t nCount) {
  if (nCount == 0) return;
  const std::lock_guard<CSpinLock> lock(m_cs);
  const std::size_t nOverwritten = nCount > std::size_t{kSize} ? nCount - kSize : 0;
  const std::size_t nAt = (static_cast<std::size_t>(m_nWrite) + nOverwritten) % kSize;
  pBytes += nOverwritten;
  nCount -= nOverwritten;
  const std::size_t nFirst = std::min(nCount, kSize - nAt);
  std::memcpy(m_Ring + nAt, pBytes, nFirst);
  std::memcpy(m_Ring, pBytes + nFirst, nCount - nFirst);
  m_nWrite = static_cast<int32_t>((nAt + nCount) % kSize);
}

int32_t CReceiveRing::Pending() {
  std::lock_guard<CSpinLock> lock(m_cs);
  // Adding kSize keeps the sum positive after the write index wraps: write 2, read 16380 gives 6.
  return (m_nWrite - m_nRead + kSize) % kSize;
}

std::size_t CReceiveRing::Drain(std::string& out) {
  const std::lock_guard<CSpinLock> lock(m_cs);
  const auto* const pRing = reinterpret_cast<const char*>(m_Ring);
  const std::size_t nBefore = out.size();
  if (m_nWrite < m_nRead) {
    out.append(pRing + m_nRead, static_cast<std::size_t>(kSize - m_nRead));
    m_nRead = 0;
  }
  out.append(pRing + m_nRead, static_cast<std::size_t>(m_nWrite - m_nRead));
  m_nRead = m_nWrite;
  return out.size() - nBefore;
}

void CReceiveRing::Reset() {
  m_nWrite = 0;
  m_nRead = 0;
}
