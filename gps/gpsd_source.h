// gpsd as a reader's source: a TCP client that asks gpsd for the raw NMEA
// of its receivers and passes its stream through CGpsdLines into the ring.
#pragma once

#include "gps/gpsd_lines.h"
#include "gps/polled_source_posix.h"

#include <string>

class CGpsdSource final : public CPolledSource {
public:
  static constexpr const char kDefaultHost[] = "localhost";
  static constexpr int kDefaultPort = 2947;

  // strName: "gpsd", "gpsd:HOST" or "gpsd:HOST:PORT".
  static bool NamesGpsd(const std::string& strName);
  explicit CGpsdSource(const std::string& strName);
  ~CGpsdSource() override;

  EPortFailure Connect() override;
  void Shut() override;
  int Descriptor() const override { return m_hSocket; }
  short Events() const override { return m_bConnected ? POLLIN : POLLOUT; }
  bool Service(short nRevents, CReceiveRing& ring) override;

private:
  bool FinishConnect();

  std::string m_strHost = kDefaultHost;
  std::string m_strPort = std::to_string(kDefaultPort);
  int m_hSocket = -1;
  bool m_bConnected = false;
  CGpsdLines m_Lines;
};

// True when a gpsd accepts a connection on localhost:nPort within nWaitMs.
namespace tarnik::gps {
bool GpsdAnswers(int nPort, int nWaitMs);
}  // namespace tarnik::gps
