// gps --wsjtx: My QTH's grid to every WSJT-X heard on its UDP server
// address, with a line for each send and for each grid an instance took.
#pragma once

#include "tools/cli/cli_command.h"
#include "wsjtx/grid_sender.h"
#include "wsjtx/udp_socket.h"

#include <optional>
#include <string>

namespace tarnik::cli {

class CWsjtxLink {
public:
  // Reads --wsjtx and --wsjtx-chars; throws CUsageError for bad values.
  explicit CWsjtxLink(const CCommandArgs& args);

  int Characters() const { return m_nCharacters; }
  // False with a message on m_err when the address cannot be listened on.
  bool Open(CCliOutput& output);
  // The current grid (empty before a fix) and what arrived since last time.
  void Poll(const std::string& grid, CCliOutput& output);

private:
  void Send(const tarnik::wsjtx::SSend& send, CCliOutput& output);

  tarnik::wsjtx::SEndpoint m_Where;
  int m_nCharacters = 6;
  tarnik::wsjtx::CUdpSocket m_Socket;
  tarnik::wsjtx::CGridSender m_Sender;
};

// The link when --wsjtx was given.
std::optional<CWsjtxLink> ReadWsjtxLink(const CCommandArgs& args);

}  // namespace tarnik::cli
