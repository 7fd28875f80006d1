/*
 * Carries datagrams over POSIX sockets, each descriptor held by an owner that closes it. Open
 * builds the listener and sender as locals and moves them into SImpl only after the last step has
 * succeeded, so a failed Open leaves the object closed. Receive reads from the listener; Send uses
 * the separate sender for a group and the listener otherwise. Endpoints stay in host order and are
 * converted at the system calls.
 */
#include "wsjtx/udp_socket.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tarnik::wsjtx {

namespace {

// UDP's length field has 16 bits, so no datagram is larger than this and none is cut short.
constexpr std::size_t kLargestDatagram = 65536;

sockaddr_in Address(const SEndpoint& endpoint) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(endpoint.nAddress);
  address.sin_port = htons(endpoint.nPort);
  return address;
}

// Owns one descriptor, with -1 for none. Declaring the moves removes the copies, so no two objects
// close the same number.
class CDescriptor {
public:
  CDescriptor() = default;
  explicit CDescriptor(int fd) : m_nFd(fd) {}
  CDescriptor(CDescriptor&& other) noexcept : m_nFd(other.m_nFd) { other.m_nFd = -1; }
  CDescriptor& operator=(CDescriptor&& other) noexcept {
    // The old descriptor passes to the source object and is closed with it; for a temporary, at
    // the end of the statement.
    std::swap(m_nFd, other.m_nFd);
    return *this;
  }
  ~CDescriptor() {
    if (m_nFd >= 0) ::close(m_nFd);
  }
  int Get() const { return m_nFd; }

private:
  int m_nFd = -1;
};

CDescriptor NonBlockingUdp() {
  return CDescriptor(::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
}

}  // namespace

struct CUdpSocket::SImpl {
  CDescriptor listener;
  // A socket bound to a group cannot be a datagram's source: answers to a
  // group's members leave from a socket of their own.
  CDescriptor sender;
  std::vector<char> buffer = std::vector<char>(kLargestDatagram);
};

CUdpSocket::CUdpSocket() : m_pImpl(std::make_unique<SImpl>()) {}
CUdpSocket::~CUdpSocket() = default;

bool CUdpSocket::Open(const SEndpoint& where, std::string& error) {
  Close();
  CDescriptor listener = NonBlockingUdp();
  if (listener.Get() < 0) {
    error = std::strerror(errno);
    return false;
  }
  const bool multicast = IsMulticast(where);
  if (multicast) {
    // Sharing must be set before bind to count for it. A single address is bound without these
    // options, so a port already taken makes bind fail.
    const int on = 1;
    ::setsockopt(listener.Get(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    ::setsockopt(listener.Get(), SOL_SOCKET, SO_REUSEPORT, &on, sizeof on);
  }
  const sockaddr_in address = Address(where);
  if (::bind(listener.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    error = std::strerror(errno);
    return false;
  }
  CDescriptor sender;
  if (multicast) {
    // WSJT-X sends a group's datagrams out of the loopback interface unless
    // told otherwise; the default interface is joined too where there is one.
    bool joined = false;
    for (const in_addr_t local : {htonl(INADDR_LOOPBACK), htonl(INADDR_ANY)}) {
      ip_mreq request{};
      request.imr_multiaddr = address.sin_addr;
      request.imr_interface.s_addr = local;
      joined |= ::setsockopt(listener.Get(), IPPROTO_IP, IP_ADD_MEMBERSHIP, &request, sizeof request) == 0;
    }
    // One membership is enough. When none succeeded, the last call failed too, so errno belongs to
    // the default interface.
    if (!joined) {
      error = std::string("cannot join the group: ") + std::strerror(errno);
      return false;
    }
    sender = NonBlockingUdp();
    if (sender.Get() < 0) {
      error = std::strerror(errno);
      return false;
    }
  }
  m_pImpl->listener = std::move(listener);
  m_pImpl->sender = std::move(sender);
  return true;
}

void CUdpSocket::Close() {
  m_pImpl->listener = CDescriptor();
  m_pImpl->sender = CDescriptor();
}

bool CUdpSocket::IsOpen() const { return m_pImpl->listener.Get() >= 0; }

bool CUdpSocket::Receive(std::string& datagram, SEndpoint& from) {
  if (!IsOpen()) return false;
  for (;;) {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    const ssize_t count = ::recvfrom(m_pImpl->listener.Get(), m_pImpl->buffer.data(), m_pImpl->buffer.size(),
                                     0, reinterpret_cast<sockaddr*>(&address), &length);
    // A count of 0 is an empty datagram and is handed on; a negative one means a signal, which is
    // retried, or nothing to read.
    if (count < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (address.sin_family != AF_INET) continue;
    datagram.assign(m_pImpl->buffer.data(), static_cast<std::size_t>(count));
    from = SEndpoint{ntohl(address.sin_addr.s_addr), ntohs(address.sin_port)};
    return true;
  }
}

bool CUdpSocket::Send(const SEndpoint& to, const std::vector<std::uint8_t>& datagram) {
  // Without a group the answer leaves from the listener, so it carries the port the peer already
  // sends to.
  const int fd = m_pImpl->sender.Get() >= 0 ? m_pImpl->sender.Get() : m_pImpl->listener.Get();
  if (fd < 0) return false;
  const sockaddr_in address = Address(to);
  return ::sendto(fd, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr*>(&address),
                  sizeof address) == static_cast<ssize_t>(datagram.size());
}

}  // namespace tarnik::wsjtx
