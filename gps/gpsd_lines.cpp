/*
 * Gathers pieces of a stream until a line feed completes a line, then stores the sentences in the
 * ring; an unfinished tail waits for the next call.
 */
#include "gps/gpsd_lines.h"

#include <cstdint>

void CGpsdLines::Feed(const char* pBytes, std::size_t nCount, CReceiveRing& ring) {
  m_strPartial.append(pBytes, nCount);
  std::size_t nStart = 0;
  for (std::size_t nEnd = m_strPartial.find('\n'); nEnd != std::string::npos;
       nEnd = m_strPartial.find('\n', nStart)) {
    std::size_t nLength = nEnd - nStart;
    if (nLength > 0 && m_strPartial[nStart + nLength - 1] == '\r') --nLength;
    const char cFirst = nLength > 0 ? m_strPartial[nStart] : '\0';
    if (cFirst == '$' || cFirst == '!') {
      std::string strLine = m_strPartial.substr(nStart, nLength);
      strLine += "\r\n";
      ring.Store(reinterpret_cast<const uint8_t*>(strLine.data()), strLine.size());
    }
    nStart = nEnd + 1;
  }
  // Erased once, after the loop: for "$A\n$B" nStart is 3 and "$B" stays.
  m_strPartial.erase(0, nStart);
  if (m_strPartial.size() > kMaxLine) m_strPartial.clear();
}
