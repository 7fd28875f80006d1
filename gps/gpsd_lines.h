// gpsd's stream cut into lines: the NMEA sentences ('$' or '!') go on, with
// CR LF, as a receiver would send them; JSON objects and anything else stay
// out. Plain logic, apart from the socket.
#pragma once

#include "gps/receive_ring.h"

#include <cstddef>
#include <string>

class CGpsdLines {
public:
  // Longer than any line gpsd sends in practice; a longer one is dropped
  // in pieces rather than held.
  static constexpr std::size_t kMaxLine = 8192;

  void Feed(const char* pBytes, std::size_t nCount, CReceiveRing& ring);
  // A new connection starts with no partial line.
  void Reset() { m_strPartial.clear(); }

private:
  std::string m_strPartial;
};
