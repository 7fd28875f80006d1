/*
 * Sends and receives datagrams through Winsock, which SImpl starts before it holds a socket and
 * ends after the last one closes. Open gives up when that start failed; otherwise it makes a
 * listener and, for a group, a sender as locals, and stores them only once all steps have
 * succeeded. Receive and Send work on what Open stored, and Close replaces it with empty sockets.
 * Open's system failures are reported as Winsock error numbers.
 */
#include "wsjtx/udp_socket.h"

#include <winsock2.h>
#include <ws2tcpip.h>

namespace tarnik::wsjtx {

namespace {

constexpr std::size_t kLargestDatagram = 65536;

sockaddr_in Address(const SEndpoint& endpoint) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(endpoint.nAddress);
  address.sin_port = htons(endpoint.nPort);
  return address;
}

std::string ErrorText(int code) { return "Winsock error " + std::to_string(code); }

// Windows counts startups per process, so each successful one needs its own cleanup and a failed
// one must have none.
class CWinsock {
public:
  CWinsock() {
    WSADATA data;
    m_bStarted = ::WSAStartup(MAKEWORD(2, 2), &data) == 0;
  }
  ~CWinsock() {
    if (m_bStarted) ::WSACleanup();
  }
  bool Started() const { return m_bStarted; }

private:
  bool m_bStarted = false;
};

// Move-only owner of one socket. SOCKET is unsigned, so an empty one is told by INVALID_SOCKET,
// not by a value below zero.
class CSocket {
public:
  CSocket() = default;
  explicit CSocket(SOCKET socket) : m_Socket(socket) {}
  CSocket(CSocket&& other) noexcept : m_Socket(other.m_Socket) { other.m_Socket = INVALID_SOCKET; }
  CSocket& operator=(CSocket&& other) noexcept {
    std::swap(m_Socket, other.m_Socket);
    return *this;
  }
  ~CSocket() {
    if (m_Socket != INVALID_SOCKET) ::closesocket(m_Socket);
  }
  SOCKET Get() const { return m_Socket; }

private:
  SOCKET m_Socket = INVALID_SOCKET;
};

CSocket NonBlockingUdp() {
  CSocket socket(::socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP));
  u_long on = 1;
  // The non-blocking mode takes a second call here; without it recvfrom would wait for a datagram,
  // and Receive with it.
  if (socket.Get() != INVALID_SOCKET) ::ioctlsocket(socket.Get(), FIONBIO, &on);
  return socket;
}

}  // namespace

struct CUdpSocket::SImpl {
  // Must stay the first member: members are destroyed in reverse order, so the sockets close
  // before WSACleanup runs.
  CWinsock winsock;
  CSocket listener;
  CSocket sender;  // for a group: a socket bound to the group's port cannot answer from it
  std::vector<char> buffer = std::vector<char>(kLargestDatagram);
};

CUdpSocket::CUdpSocket() : m_pImpl(std::make_unique<SImpl>()) {}
CUdpSocket::~CUdpSocket() = default;

bool CUdpSocket::Open(const SEndpoint& where, std::string& error) {
  // Frees the old port first, so opening the same endpoint again does not collide with this
  // object's own listener.
  Close();
  if (!m_pImpl->winsock.Started()) {
    error = "Winsock did not start";
    return false;
  }
  CSocket listener = NonBlockingUdp();
  if (listener.Get() == INVALID_SOCKET) {
    error = ErrorText(::WSAGetLastError());
    return false;
  }
  const bool multicast = IsMulticast(where);
  sockaddr_in address = Address(where);
  if (multicast) {
    const BOOL on = TRUE;
    ::setsockopt(listener.Get(), SOL_SOCKET, SO_REUSEADDR, reinterpret_cast<const char*>(&on), sizeof on);
    // Windows binds a group's listener to the port on every address; the
    // membership below limits what arrives to the group's datagrams.
    address.sin_addr.s_addr = htonl(INADDR_ANY);
  }
  if (::bind(listener.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    error = ErrorText(::WSAGetLastError());
    return false;
  }
  CSocket sender;
  if (multicast) {
    bool joined = false;
    for (const u_long local : {htonl(INADDR_LOOPBACK), htonl(INADDR_ANY)}) {
      ip_mreq request{};
      // Taken from where, since address now holds INADDR_ANY and no longer the group.
      request.imr_multiaddr.s_addr = htonl(where.nAddress);
      request.imr_interface.s_addr = local;
      joined |= ::setsockopt(listener.Get(), IPPROTO_IP, IP_ADD_MEMBERSHIP,
                             reinterpret_cast<const char*>(&request), sizeof request) == 0;
    }
    // Either interface is enough; when both fail, the code reported is that of the second attempt.
    if (!joined) {
      error = "cannot join the group: " + ErrorText(::WSAGetLastError());
      return false;
    }
    sender = NonBlockingUdp();
    if (sender.Get() == INVALID_SOCKET) {
      error = ErrorText(::WSAGetLastError());
      return false;
    }
  }
  m_pImpl->listener = std::move(listener);
  m_pImpl->sender = std::move(sender);
  return true;
}

void CUdpSocket::Close() {
  m_pImpl->listener = CSocket();
  m_pImpl->sender = CSocket();
}

bool CUdpSocket::IsOpen() const { return m_pImpl->listener.Get() != INVALID_SOCKET; }

bool CUdpSocket::Receive(std::string& datagram, SEndpoint& from) {
  if (!IsOpen()) return false;
  for (;;) {
    sockaddr_in address{};
    int length = sizeof address;
    const int count =
        ::recvfrom(m_pImpl->listener.Get(), m_pImpl->buffer.data(), static_cast<int>(m_pImpl->buffer.size()),
                   0, reinterpret_cast<sockaddr*>(&address), &length);
    if (count == SOCKET_ERROR) {
      // A closed peer's port unreachable shows up here as a reset; the
      // datagrams behind it are still to be read.
      const int code = ::WSAGetLastError();
      // WSAEMSGSIZE means a datagram did not fit the buffer and its rest was dropped, so the next
      // one is tried. An empty queue gives WSAEWOULDBLOCK, which ends the loop with false.
      if (code == WSAECONNRESET || code == WSAEMSGSIZE) continue;
      return false;
    }
    if (address.sin_family != AF_INET) continue;
    datagram.assign(m_pImpl->buffer.data(), static_cast<std::size_t>(count));
    from = SEndpoint{ntohl(address.sin_addr.s_addr), ntohs(address.sin_port)};
    return true;
  }
}

bool CUdpSocket::Send(const SEndpoint& to, const std::vector<std::uint8_t>& datagram) {
  const SOCKET socket =
      m_pImpl->sender.Get() != INVALID_SOCKET ? m_pImpl->sender.Get() : m_pImpl->listener.Get();
  if (socket == INVALID_SOCKET) return false;
  const sockaddr_in address = Address(to);
  // True says that Winsock took the whole datagram, not that it arrived. SOCKET_ERROR is -1 and so
  // equals no size.
  return ::sendto(socket, reinterpret_cast<const char*>(datagram.data()), static_cast<int>(datagram.size()),
                  0, reinterpret_cast<const sockaddr*>(&address),
                  sizeof address) == static_cast<int>(datagram.size());
}

}  // namespace tarnik::wsjtx
