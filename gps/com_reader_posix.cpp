// The reader over a POSIX terminal device. Port n is the device that the
// profile's [Ports] entry "COMn" names, else /dev/ttyS<n-1>, as Wine maps
// its COM ports.
#include "gps/com_reader.h"

#include <windows.h>

#include <cerrno>
#include <chrono>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {

constexpr int kMaxBatch = 1023;
constexpr int kFailurePauseMs = 200;
// After a batch the thread lets the next bytes gather in the driver instead
// of waking for every few characters: at most this long, and never longer
// than the line takes to bring kGatherBytes.
constexpr int kGatherPauseMs = 100;
constexpr int kGatherBytes = 1000;
constexpr int kStopWaitMs = 1100;
constexpr int kStopPollMs = 10;
constexpr DWORD kMaxProfileValue = 4096;

std::string DevicePathOfPort(int32_t nPort)
{
    const std::string strEntry = "COM" + std::to_string(nPort);
    const std::string strDefault = "/dev/ttyS" + std::to_string(nPort - 1);
    char szPath[kMaxProfileValue] = {};
    GetPrivateProfileStringA("Ports", strEntry.c_str(), strDefault.c_str(), szPath, kMaxProfileValue,
                             "tarnik.INI");
    return szPath;
}

bool BaudToSpeed(int32_t nBaud, speed_t& speed)
{
    static constexpr struct { int32_t nBaud; speed_t speed; } kSpeeds[] = {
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

bool ByteSizeToFlag(int32_t nByteSize, tcflag_t& flag)
{
    switch (nByteSize) {
    case 5: flag = CS5; return true;
    case 6: flag = CS6; return true;
    case 7: flag = CS7; return true;
    case 8: flag = CS8; return true;
    default: return false;
    }
}

// Raw line with the given framing. Parity is generated but never checked
// (the Win32 fParity is cleared); 1.5 stop bits become 2. Only RTS/CTS and
// XON/XOFF flow control exist on a terminal; DTR handshake has no
// counterpart there.
bool SetLine(int hCom, int32_t nBaud, int32_t nByteSize, int32_t nParity, int32_t nStopBits, int32_t nRtsMode,
             int32_t nXonXoff)
{
    termios tio{};
    speed_t speed{};
    tcflag_t sizeFlag{};
    if (tcgetattr(hCom, &tio) != 0 || !BaudToSpeed(nBaud, speed) || !ByteSizeToFlag(nByteSize, sizeFlag))
        return false;

    cfmakeraw(&tio);
    tio.c_iflag &= ~(IXON | IXOFF | IXANY | INPCK);
    tio.c_cflag &= ~(CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS);
    tio.c_cflag |= sizeFlag | CLOCAL | CREAD;
    switch (nParity) {
    case 0: break;
    case 1: tio.c_cflag |= PARENB | PARODD; break;
    case 2: tio.c_cflag |= PARENB; break;
    case 3: tio.c_cflag |= PARENB | PARODD | CMSPAR; break;
    case 4: tio.c_cflag |= PARENB | CMSPAR; break;
    default: return false;
    }
    if (nStopBits != 0)
        tio.c_cflag |= CSTOPB;
    if (nRtsMode == 2)
        tio.c_cflag |= CRTSCTS;
    if (nXonXoff != 0)
        tio.c_iflag |= IXON | IXOFF;
    tio.c_cc[VSTART] = 17;
    tio.c_cc[VSTOP] = 19;
    tio.c_cc[VMIN] = 1;
    tio.c_cc[VTIME] = 0;
    cfsetispeed(&tio, speed);
    cfsetospeed(&tio, speed);
    return tcsetattr(hCom, TCSANOW, &tio) == 0;
}

int GatherPauseMs(int32_t nBaud)
{
    const int64_t nMsForGatherBytes = int64_t{kGatherBytes} * 10 * 1000 / (nBaud > 0 ? nBaud : 1);
    return static_cast<int>(nMsForGatherBytes < kGatherPauseMs ? nMsForGatherBytes : kGatherPauseMs);
}

// Pseudo-terminals have no modem lines: their ENOTTY/EINVAL is ignored.
void SetModemLine(int hCom, int nLine, bool bOn)
{
    ioctl(hCom, bOn ? TIOCMBIS : TIOCMBIC, &nLine);
}

} // namespace

int32_t CComReader::Open(int32_t nPort, int32_t nBaud, int32_t nByteSize, int32_t nParity, int32_t nStopBits,
                         int32_t nDtrMode, int32_t nRtsMode, int32_t nXonXoff)
{
    if (m_nPort > 0)
        Close();
    ReleaseHandles();
    m_Ring.Reset();
    m_nPort = -1;

    m_hWake = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (m_hWake < 0)
        return 1;

    if (nPort < 1) {
        ReleaseHandles();
        return 3;
    }
    // O_NONBLOCK keeps a modem line without carrier from blocking the open;
    // the lock and TIOCEXCL stand in for the exclusive open of Windows.
    m_hCom = open(DevicePathOfPort(nPort).c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (m_hCom < 0 || flock(m_hCom, LOCK_EX | LOCK_NB) != 0) {
        ReleaseHandles();
        return 3;
    }
    m_bExclusive = ioctl(m_hCom, TIOCEXCL) == 0;

    if (!SetLine(m_hCom, nBaud, nByteSize, nParity, nStopBits, nRtsMode, nXonXoff)) {
        ReleaseHandles();
        return 5;
    }
    tcflush(m_hCom, TCIOFLUSH);

    m_nPort = nPort;
    try {
        m_hThread = std::thread(&CComReader::ReadLoop, this, GatherPauseMs(nBaud));
    } catch (...) {
        m_nPort = -1;
        ReleaseHandles();
        return 4;
    }

    SetModemLine(m_hCom, TIOCM_DTR, nDtrMode == 1 || nDtrMode == 2);
    SetModemLine(m_hCom, TIOCM_RTS, nRtsMode == 1 || nRtsMode == 2);
    return 0;
}

int32_t CComReader::Close()
{
    if (m_nPort <= 0) {
        ReleaseHandles();
        return 6;
    }
    m_nPort = -1;
    SetModemLine(m_hCom, TIOCM_DTR, false);
    SetModemLine(m_hCom, TIOCM_RTS, false);
    tcflush(m_hCom, TCIOFLUSH);
    StopThread();
    ReleaseHandles();
    m_nPort = -1;
    return 0;
}

void CComReader::StopThread()
{
    if (!m_hThread.joinable())
        return;
    const uint64_t nOne = 1;
    [[maybe_unused]] const ssize_t nWritten = write(m_hWake, &nOne, sizeof nOne);

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kStopWaitMs);
    while (m_nPort != 0 && std::chrono::steady_clock::now() < deadline)
        usleep(kStopPollMs * 1000);
    // The thread only blocks in poll() and read(), both cancellation points,
    // and never holds the ring's lock across one.
    if (m_nPort != 0)
        pthread_cancel(m_hThread.native_handle());
    m_hThread.join();
}

void CComReader::ReleaseHandles()
{
    if (m_hThread.joinable())
        StopThread();
    if (m_hCom >= 0) {
        if (m_bExclusive)
            ioctl(m_hCom, TIOCNXCL);
        close(m_hCom);
        m_hCom = -1;
        m_bExclusive = false;
    }
    if (m_hWake >= 0) {
        close(m_hWake);
        m_hWake = -1;
    }
}

void CComReader::ReadLoop(int nGatherPauseMs)
{
    while (m_nPort > 0) {
        pollfd fds[2] = {{m_hCom, POLLIN, 0}, {m_hWake, POLLIN, 0}};
        if (poll(fds, 2, -1) < 0) {
            if (errno != EINTR && WaitForStop(kFailurePauseMs))
                break;
            continue;
        }
        if (fds[1].revents != 0)
            break;
        // A device that fails at once (pulled out, hung up) would otherwise
        // make the loop spin.
        const bool bDeviceOk = DrainPort() && (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) == 0;
        if (WaitForStop(bDeviceOk ? nGatherPauseMs : kFailurePauseMs))
            break;
    }
    m_nPort = 0;
}

// Reads what the port has; false when the device has gone (a hung-up
// terminal reads as end of file or fails with EIO). A short batch means
// that the driver's queue is empty for now.
bool CComReader::DrainPort()
{
    uint8_t buffer[kMaxBatch + 1];
    for (;;) {
        const ssize_t nRead = read(m_hCom, buffer, kMaxBatch);
        if (nRead > 0) {
            m_Ring.Store(buffer, static_cast<std::size_t>(nRead));
            if (nRead < kMaxBatch)
                return true;
            continue;
        }
        if (nRead < 0 && errno == EINTR)
            continue;
        return nRead < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    }
}

// True when Close has asked the thread to stop, at once or within nMs.
bool CComReader::WaitForStop(int nMs) const
{
    pollfd wake = {m_hWake, POLLIN, 0};
    return poll(&wake, 1, nMs) > 0;
}
