// The terminal device behind a POSIX reader.
#include "gps/serial_source_posix.h"

#include <cerrno>
#include <cstdint>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {

constexpr int kMaxBatch = 1023;
// After a batch the thread lets the next bytes gather in the driver instead
// of waking for every few characters: at most this long, and never longer
// than the line takes to bring kGatherBytes.
constexpr int kGatherPauseMs = 100;
constexpr int kGatherBytes = 1000;

bool BaudToSpeed(int nBaud, speed_t& speed) {
  static constexpr struct {
    int nBaud;
    speed_t speed;
  } kSpeeds[] = {
      {110, B110},       {300, B300},       {600, B600},       {1200, B1200},     {2400, B2400},
      {4800, B4800},     {9600, B9600},     {19200, B19200},   {38400, B38400},   {57600, B57600},
      {115200, B115200}, {230400, B230400}, {460800, B460800}, {921600, B921600},
  };
  for (const auto& entry : kSpeeds) {
    if (entry.nBaud == nBaud) {
      speed = entry.speed;
      return true;
    }
  }
  return false;
}

bool ByteSizeToFlag(int nByteSize, tcflag_t& flag) {
  switch (nByteSize) {
    case 5:
      flag = CS5;
      return true;
    case 6:
      flag = CS6;
      return true;
    case 7:
      flag = CS7;
      return true;
    case 8:
      flag = CS8;
      return true;
    default:
      return false;
  }
}

// Raw line with the given framing. Parity is generated but never checked
// (the Win32 fParity is cleared); 1.5 stop bits become 2. Only RTS/CTS and
// XON/XOFF flow control exist on a terminal; DTR handshake has no
// counterpart there.
bool SetLine(int hCom, const SLineSettings& line) {
  termios tio{};
  speed_t speed{};
  tcflag_t sizeFlag{};
  if (tcgetattr(hCom, &tio) != 0 || !BaudToSpeed(line.nBaud, speed) ||
      !ByteSizeToFlag(line.nByteSize, sizeFlag))
    return false;

  cfmakeraw(&tio);
  tio.c_iflag &= ~(IXON | IXOFF | IXANY | INPCK);
  tio.c_cflag &= ~(CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS);
  tio.c_cflag |= sizeFlag | CLOCAL | CREAD;
  switch (line.nParity) {
    case 0:
      break;
    case 1:
      tio.c_cflag |= PARENB | PARODD;
      break;
    case 2:
      tio.c_cflag |= PARENB;
      break;
    case 3:
      tio.c_cflag |= PARENB | PARODD | CMSPAR;
      break;
    case 4:
      tio.c_cflag |= PARENB | CMSPAR;
      break;
    default:
      return false;
  }
  if (line.nStopBits != 0) tio.c_cflag |= CSTOPB;
  if (line.nRtsMode == 2) tio.c_cflag |= CRTSCTS;
  if (line.nXonXoff != 0) tio.c_iflag |= IXON | IXOFF;
  tio.c_cc[VSTART] = 17;
  tio.c_cc[VSTOP] = 19;
  tio.c_cc[VMIN] = 1;
  tio.c_cc[VTIME] = 0;
  cfsetispeed(&tio, speed);
  cfsetospeed(&tio, speed);
  return tcsetattr(hCom, TCSANOW, &tio) == 0;
}

// Pseudo-terminals have no modem lines: their ENOTTY/EINVAL is ignored.
void SetModemLine(int hCom, int nLine, bool bOn) { ioctl(hCom, bOn ? TIOCMBIS : TIOCMBIC, &nLine); }

}  // namespace

EPortFailure tarnik::gps::FailureOfErrno(int nErrno) {
  switch (nErrno) {
    case EBUSY:
    case EWOULDBLOCK:
      return EPortFailure::InUse;
    case EACCES:
    case EPERM:
      return EPortFailure::NoPermission;
    case ENOENT:
    case ENODEV:
    case ENXIO:
    case ENOTDIR:
      return EPortFailure::NoDevice;
    default:
      return EPortFailure::Other;
  }
}

CSerialSource::CSerialSource(std::string strPath, const SLineSettings& line)
    : m_strPath(std::move(strPath)), m_Line(line) {}

CSerialSource::~CSerialSource() { Shut(); }

EPortFailure CSerialSource::Connect() {
  Shut();
  if (m_strPath.empty()) return EPortFailure::NoDevice;
  // O_NONBLOCK keeps a modem line without carrier from blocking the open;
  // the lock and TIOCEXCL stand in for the exclusive open of Windows. A
  // terminal that another program holds with TIOCEXCL fails with EBUSY.
  m_hDevice = open(m_strPath.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (m_hDevice < 0) return tarnik::gps::FailureOfErrno(errno);
  if (flock(m_hDevice, LOCK_EX | LOCK_NB) != 0) {
    const int nError = errno;
    Shut();
    return tarnik::gps::FailureOfErrno(nError);
  }
  m_bExclusive = ioctl(m_hDevice, TIOCEXCL) == 0;
  if (!SetLine(m_hDevice, m_Line)) {
    Shut();
    return EPortFailure::LineRefused;
  }
  tcflush(m_hDevice, TCIOFLUSH);
  SetModemLine(m_hDevice, TIOCM_DTR, m_Line.nDtrMode == 1 || m_Line.nDtrMode == 2);
  SetModemLine(m_hDevice, TIOCM_RTS, m_Line.nRtsMode == 1 || m_Line.nRtsMode == 2);
  return EPortFailure::None;
}

void CSerialSource::Shut() {
  if (m_hDevice < 0) return;
  if (m_bExclusive) ioctl(m_hDevice, TIOCNXCL);
  close(m_hDevice);
  m_hDevice = -1;
  m_bExclusive = false;
}

void CSerialSource::Quiesce() {
  if (m_hDevice < 0) return;
  SetModemLine(m_hDevice, TIOCM_DTR, false);
  SetModemLine(m_hDevice, TIOCM_RTS, false);
  tcflush(m_hDevice, TCIOFLUSH);
}

int CSerialSource::GatherPauseMs() const {
  const int64_t nMs = int64_t{kGatherBytes} * 10 * 1000 / (m_Line.nBaud > 0 ? m_Line.nBaud : 1);
  return static_cast<int>(nMs < kGatherPauseMs ? nMs : kGatherPauseMs);
}

// A hung-up or unplugged terminal reads as end of file or fails with EIO.
// A short batch means that the driver's queue is empty for now.
bool CSerialSource::Service(short nRevents, CReceiveRing& ring) {
  uint8_t buffer[kMaxBatch + 1];
  for (;;) {
    const ssize_t nRead = read(m_hDevice, buffer, kMaxBatch);
    if (nRead > 0) {
      ring.Store(buffer, static_cast<std::size_t>(nRead));
      if (nRead < kMaxBatch) return (nRevents & (POLLHUP | POLLERR | POLLNVAL)) == 0;
      continue;
    }
    if (nRead < 0 && errno == EINTR) continue;
    return nRead < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) &&
           (nRevents & (POLLHUP | POLLERR | POLLNVAL)) == 0;
  }
}
