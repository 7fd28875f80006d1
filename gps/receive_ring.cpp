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
