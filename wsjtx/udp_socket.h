// The UDP socket WSJT-X is heard and answered on; one per platform.
// Nothing waits: Receive returns at once when nothing is there.
#pragma once

#include "wsjtx/grid_sender.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tarnik::wsjtx {

class CUdpSocket {
public:
  CUdpSocket();
  ~CUdpSocket();
  CUdpSocket(const CUdpSocket&) = delete;
  CUdpSocket& operator=(const CUdpSocket&) = delete;

  // Listens on `where` alone. A multicast group is joined and its port
  // shared with the other listeners there. False with the reason in `error`.
  bool Open(const SEndpoint& where, std::string& error);
  void Close();
  bool IsOpen() const;
  // One waiting datagram; false when none is.
  bool Receive(std::string& datagram, SEndpoint& from);
  bool Send(const SEndpoint& to, const std::vector<std::uint8_t>& datagram);

private:
  struct SImpl;
  std::unique_ptr<SImpl> m_pImpl;
};

}  // namespace tarnik::wsjtx
