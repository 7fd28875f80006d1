// My QTH's grid to WSJT-X from the dialog: the socket and the rules of who
// gets it, polled from the window's timer. The socket never waits, so
// nothing on the window thread waits on the network.
#pragma once

#include "wsjtx/grid_sender.h"
#include "wsjtx/udp_socket.h"

#include <optional>
#include <string>

class CWsjtxGrid {
public:
  // Listens at `address` ("ADDR[:PORT]", default port 2237); false when it
  // is not an address or cannot be listened on.
  bool Start(const std::string& address);
  void Stop();
  bool IsOn() const { return m_Socket.IsOpen(); }
  // The grid to hand over (empty: none yet) and what arrived since the last
  // call; the instance that took it, once per grid and instance.
  std::optional<tarnik::wsjtx::STaken> Poll(const std::string& grid);

private:
  tarnik::wsjtx::CUdpSocket m_Socket;
  tarnik::wsjtx::CGridSender m_Sender;
};
