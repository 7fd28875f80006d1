/*
 * Passes a grid to WSJT-X instances over UDP and prints a line for each event, as JSON or plain
 * text. The options are checked while the link is built, and Open has to succeed before Poll can
 * hear anyone. Poll hands the grid and then the waiting datagrams to the sender object, which
 * decides what goes out; Send carries that out and reports it.
 */
#include "tools/cli/wsjtx_link.h"

#include "tools/cli/json_line.h"

namespace tarnik::cli {

namespace {

// WSJT-X's default UDP server.
constexpr const char* kDefaultAddress = "127.0.0.1";
constexpr std::uint16_t kDefaultPort = 2237;
// A datagram flood cannot hold the receiver's drain up for long.
constexpr int kMostDatagramsPerPoll = 64;

}  // namespace

CWsjtxLink::CWsjtxLink(const CCommandArgs& args) {
  const std::string where = args.Value("--wsjtx").value_or(kDefaultAddress);
  const std::optional<tarnik::wsjtx::SEndpoint> endpoint = tarnik::wsjtx::ReadEndpoint(where, kDefaultPort);
  if (!endpoint)
    throw CUsageError{"--wsjtx must be an IPv4 address with an optional port (127.0.0.1:2237), not '" +
                      where + "'"};
  m_Where = *endpoint;
  if (const std::optional<std::string> chars = args.Value("--wsjtx-chars")) {
    if (*chars != "4" && *chars != "6")
      throw CUsageError{"--wsjtx-chars must be 4 or 6, not '" + *chars + "'"};
    // Only "4" and "6" get this far; without the option the member's default of 6 stands.
    m_nCharacters = *chars == "4" ? 4 : 6;
  }
}

bool CWsjtxLink::Open(CCliOutput& output) {
  std::string error;
  if (m_Socket.Open(m_Where, error)) return true;
  output.m_err << "tarnik-cli: cannot listen for WSJT-X at " << tarnik::wsjtx::EndpointText(m_Where) << ": "
               << error << '\n';
  return false;
}

void CWsjtxLink::Poll(const std::string& grid, CCliOutput& output) {
  // The grid goes in before the datagrams are read, so that Hear already works with the current
  // one.
  for (const tarnik::wsjtx::SSend& send : m_Sender.SetGrid(grid)) Send(send, output);
  std::string datagram;
  tarnik::wsjtx::SEndpoint from;
  // The count is tested before Receive: after 64 datagrams the next one stays in the socket for
  // the following Poll instead of being read and dropped.
  for (int count = 0; count < kMostDatagramsPerPoll && m_Socket.Receive(datagram, from); ++count) {
    const tarnik::wsjtx::SHeardResult heard = m_Sender.Hear(datagram, from);
    for (const tarnik::wsjtx::SSend& send : heard.sends) Send(send, output);
    if (!heard.taken) continue;
    if (output.m_bJson)
      output.m_out << CJsonLine().Text("wsjtx", heard.taken->strId).Text("took", heard.taken->strGrid).Str()
                   << '\n';
    else
      output.m_out << "wsjtx: " << heard.taken->strId << " took " << heard.taken->strGrid << '\n';
    output.m_out.flush();
  }
}

void CWsjtxLink::Send(const tarnik::wsjtx::SSend& send, CCliOutput& output) {
  const std::string to = tarnik::wsjtx::EndpointText(send.to);
  // A failed send is only reported, under the key "not sent" in JSON, and does not stop the run.
  const bool sent = m_Socket.Send(send.to, send.datagram);
  if (output.m_bJson)
    output.m_out << CJsonLine()
                        .Text("wsjtx", send.strId)
                        .Text("to", to)
                        .Text(sent ? "sent" : "not sent", send.strGrid)
                        .Str()
                 << '\n';
  else
    output.m_out << "wsjtx: " << (sent ? "sent " : "could not send ") << send.strGrid << " to " << send.strId
                 << " at " << to << '\n';
  output.m_out.flush();
}

std::optional<CWsjtxLink> ReadWsjtxLink(const CCommandArgs& args) {
  if (!args.Has("--wsjtx")) {
    // Refused rather than ignored, since it would have no effect alone.
    if (args.Has("--wsjtx-chars")) throw CUsageError{"--wsjtx-chars needs --wsjtx"};
    return std::nullopt;
  }
  if (!args.Has("--follow")) throw CUsageError{"--wsjtx needs --follow"};
  return std::optional<CWsjtxLink>(std::in_place, args);
}

}  // namespace tarnik::cli
