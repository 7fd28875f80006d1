// The gpsd client behind a reader. Connecting is non-blocking: Connect only
// starts it, the reader's thread finishes it and sends the watch request.
#include "gps/gpsd_source.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr char kWatch[] = "?WATCH={\"enable\":true,\"nmea\":true}\n";
constexpr std::size_t kMaxBatch = 1024;
// How long Connect waits to learn whether gpsd took the connection; the
// serial reader of Windows pauses as long in its Open.
constexpr int kSettleMs = 100;

// What a non-blocking connect has come to after waiting up to nWaitMs.
enum class EConnectState { Connected, Refused, Pending };

// A connect to a port of this machine on which nothing listens can meet
// itself when the port it is given from the ephemeral range is the one it
// asks for (TCP's simultaneous open): connected, but to nobody, and gpsd
// started on that port later would never be reached.
bool ConnectedToItself(int hSocket) {
  sockaddr_storage local{};
  sockaddr_storage peer{};
  socklen_t nLocal = sizeof local;
  socklen_t nPeer = sizeof peer;
  if (getsockname(hSocket, reinterpret_cast<sockaddr*>(&local), &nLocal) != 0 ||
      getpeername(hSocket, reinterpret_cast<sockaddr*>(&peer), &nPeer) != 0)
    return false;
  return nLocal == nPeer && std::memcmp(&local, &peer, nLocal) == 0;
}

EConnectState WaitForConnect(int hSocket, int nWaitMs) {
  pollfd fd = {hSocket, POLLOUT, 0};
  if (poll(&fd, 1, nWaitMs) != 1) return EConnectState::Pending;
  int nSoError = 0;
  socklen_t nLength = sizeof nSoError;
  if (getsockopt(hSocket, SOL_SOCKET, SO_ERROR, &nSoError, &nLength) != 0 || nSoError != 0)
    return EConnectState::Refused;
  return ConnectedToItself(hSocket) ? EConnectState::Refused : EConnectState::Connected;
}

// Connects to the first address of the host that takes the connection,
// waiting up to nWaitMs for each: "localhost" may give ::1 before 127.0.0.1,
// and a gpsd may listen on only one of them. An address still pending after
// the wait (a far gpsd) is kept, for the reader's thread to finish.
int StartConnect(const std::string& strHost, const std::string& strPort, int nWaitMs) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_NUMERICSERV;
  addrinfo* pList = nullptr;
  if (getaddrinfo(strHost.c_str(), strPort.c_str(), &hints, &pList) != 0 || pList == nullptr) return -1;
  int hSocket = -1;
  for (const addrinfo* p = pList; p != nullptr && hSocket < 0; p = p->ai_next) {
    hSocket = socket(p->ai_family, p->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, p->ai_protocol);
    if (hSocket < 0) continue;
    const bool bStarted = connect(hSocket, p->ai_addr, p->ai_addrlen) == 0 || errno == EINPROGRESS;
    if (!bStarted || WaitForConnect(hSocket, nWaitMs) == EConnectState::Refused) {
      close(hSocket);
      hSocket = -1;
    }
  }
  freeaddrinfo(pList);
  return hSocket;
}

}  // namespace

bool CGpsdSource::NamesGpsd(const std::string& strName) {
  return strName == "gpsd" || strName.rfind("gpsd:", 0) == 0;
}

CGpsdSource::CGpsdSource(const std::string& strName) {
  if (strName.size() <= 5) return;
  const std::string strRest = strName.substr(5);
  const std::size_t nColon = strRest.rfind(':');
  // A bracketed IPv6 address keeps its colons.
  const bool bBracketed = !strRest.empty() && strRest.front() == '[';
  const std::size_t nClose = bBracketed ? strRest.find(']') : std::string::npos;
  if (nColon != std::string::npos && (!bBracketed || (nClose != std::string::npos && nColon > nClose))) {
    m_strHost = strRest.substr(0, nColon);
    m_strPort = strRest.substr(nColon + 1);
  } else {
    m_strHost = strRest;
  }
  if (bBracketed && m_strHost.size() >= 2 && m_strHost.back() == ']')
    m_strHost = m_strHost.substr(1, m_strHost.size() - 2);
  if (m_strHost.empty()) m_strHost = kDefaultHost;
  if (m_strPort.empty()) m_strPort = std::to_string(kDefaultPort);
}

CGpsdSource::~CGpsdSource() { Shut(); }

EPortFailure CGpsdSource::Connect() {
  Shut();
  m_hSocket = StartConnect(m_strHost, m_strPort, kSettleMs);
  return m_hSocket < 0 ? EPortFailure::NoDevice : EPortFailure::None;
}

void CGpsdSource::Shut() {
  if (m_hSocket >= 0) close(m_hSocket);
  m_hSocket = -1;
  m_bConnected = false;
  m_Lines.Reset();
}

bool CGpsdSource::FinishConnect() {
  int nError = 0;
  socklen_t nLength = sizeof nError;
  if (getsockopt(m_hSocket, SOL_SOCKET, SO_ERROR, &nError, &nLength) != 0 || nError != 0) return false;
  if (ConnectedToItself(m_hSocket)) return false;
  // The request is small enough for an empty socket buffer.
  if (send(m_hSocket, kWatch, sizeof kWatch - 1, MSG_NOSIGNAL) != static_cast<ssize_t>(sizeof kWatch - 1))
    return false;
  m_bConnected = true;
  return true;
}

bool CGpsdSource::Service(short nRevents, CReceiveRing& ring) {
  if (!m_bConnected) return (nRevents & (POLLOUT | POLLERR | POLLHUP)) == 0 || FinishConnect();
  char buffer[kMaxBatch];
  for (;;) {
    const ssize_t nRead = recv(m_hSocket, buffer, sizeof buffer, 0);
    if (nRead > 0) {
      m_Lines.Feed(buffer, static_cast<std::size_t>(nRead), ring);
      continue;
    }
    if (nRead < 0 && errno == EINTR) continue;
    // End of stream: gpsd has gone.
    return nRead < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
  }
}

bool tarnik::gps::GpsdAnswers(int nPort, int nWaitMs) {
  const int hSocket = StartConnect(CGpsdSource::kDefaultHost, std::to_string(nPort), nWaitMs);
  if (hSocket < 0) return false;
  const bool bAnswers = WaitForConnect(hSocket, 0) == EConnectState::Connected;
  close(hSocket);
  return bAnswers;
}
