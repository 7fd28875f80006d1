// CComReader for the fuzzing builds: the class of gps/com_reader.h with its
// real ring, but Open succeeds for every port and no thread reads a device.
// Linking this file keeps the POSIX reader's object out of the executable.
#include "fake_port.h"

#include "gps/com_reader.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

// The reader thread stores at most this many bytes under one lock.
constexpr std::size_t kReaderBatch = 1023;

std::string g_arrived;

}  // namespace

namespace fake_port {

void Arrive(std::string_view bytes) { g_arrived.append(bytes); }

}  // namespace fake_port

CComReader::CComReader() = default;

CComReader::~CComReader() { Close(); }

int32_t CComReader::Open(int32_t nPort, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {
  m_Ring.Reset();
  g_arrived.clear();
  if (nPort < 1) {
    m_nPort = -1;
    return 3;
  }
  m_nPort = nPort;
  return 0;
}

int32_t CComReader::Close() {
  if (m_nPort <= 0) return 6;
  m_nPort = -1;
  return 0;
}

int32_t CComReader::ReadByte() {
  if (m_nPort > 0 && !g_arrived.empty()) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(g_arrived.data());
    for (std::size_t done = 0; done < g_arrived.size(); done += kReaderBatch)
      m_Ring.Store(bytes + done, std::min(kReaderBatch, g_arrived.size() - done));
    g_arrived.clear();
  }
  return m_Ring.ReadByte();
}
