// The reader on POSIX: one thread polls the port's source together with a
// wake-up descriptor that Close signals. The source is made at Open from the
// name the owner gave the port.
#include "gps/com_reader.h"

#include "gps/gpsd_source.h"
#include "gps/serial_source_posix.h"

#include <cerrno>
#include <chrono>

#include <pthread.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace {

constexpr int kFailurePauseMs = 200;
// How often a lost device or gpsd is looked for again.
constexpr int kReconnectPauseMs = 500;
constexpr int kStopWaitMs = 1100;
constexpr int kStopPollMs = 10;

} // namespace

std::unique_ptr<CPortSource> MakeStandardSource(const std::string& strName, const SLineSettings& line)
{
    if (CGpsdSource::NamesGpsd(strName))
        return std::make_unique<CGpsdSource>(strName);
    return std::make_unique<CSerialSource>(strName, line);
}

int32_t CComReader::Open(int32_t nPort, int32_t nBaud, int32_t nByteSize, int32_t nParity, int32_t nStopBits,
                         int32_t nDtrMode, int32_t nRtsMode, int32_t nXonXoff)
{
    if (m_nPort > 0)
        Close();
    ReleaseHandles();
    m_Ring.Reset();
    m_nPort = -1;
    m_eFailure = EPortFailure::Other;

    m_hWake = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (m_hWake < 0)
        return 1;

    if (nPort < 1) {
        ReleaseHandles();
        m_eFailure = EPortFailure::NoDevice;
        return 3;
    }
    const SLineSettings line{nBaud, nByteSize, nParity, nStopBits, nDtrMode, nRtsMode, nXonXoff};
    const std::string strName = NameOfPort(nPort);
    m_pSource = m_SourceFactory ? m_SourceFactory(strName, line) : MakeStandardSource(strName, line);
    m_eFailure = m_pSource ? m_pSource->Connect() : EPortFailure::NoDevice;
    if (m_eFailure != EPortFailure::None) {
        const bool bLineRefused = m_eFailure == EPortFailure::LineRefused;
        ReleaseHandles();
        return bLineRefused ? 5 : 3;
    }

    m_nPort = nPort;
    try {
        m_hThread = std::thread(&CComReader::ReadLoop, this);
    } catch (...) {
        m_nPort = -1;
        ReleaseHandles();
        m_eFailure = EPortFailure::Other;
        return 4;
    }
    return 0;
}

int32_t CComReader::Close()
{
    if (m_nPort <= 0) {
        ReleaseHandles();
        return 6;
    }
    m_nPort = -1;
    StopThread();
    if (m_pSource)
        m_pSource->Quiesce();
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
    // The thread only blocks in poll(), a cancellation point, and never
    // holds the ring's lock across it.
    if (m_nPort != 0)
        pthread_cancel(m_hThread.native_handle());
    m_hThread.join();
}

void CComReader::ReleaseHandles()
{
    if (m_hThread.joinable())
        StopThread();
    m_pSource.reset();
    if (m_hWake >= 0) {
        close(m_hWake);
        m_hWake = -1;
    }
}

// A source that fails is shut and connected again every kReconnectPauseMs,
// each pause a wait on the wake-up descriptor: the loop never spins, and
// Close ends it at once.
void CComReader::ReadLoop()
{
    bool bConnected = true;
    while (m_nPort > 0) {
        if (!bConnected) {
            if (WaitForStop(kReconnectPauseMs))
                break;
            bConnected = m_pSource->Connect() == EPortFailure::None;
            continue;
        }
        pollfd fds[2] = {{m_pSource->Descriptor(), m_pSource->Events(), 0}, {m_hWake, POLLIN, 0}};
        if (poll(fds, 2, -1) < 0) {
            if (errno != EINTR && WaitForStop(kFailurePauseMs))
                break;
            continue;
        }
        if (fds[1].revents != 0)
            break;
        if (fds[0].revents == 0)
            continue;
        if (!m_pSource->Service(fds[0].revents, m_Ring)) {
            m_pSource->Shut();
            bConnected = false;
            continue;
        }
        if (WaitForStop(m_pSource->GatherPauseMs()))
            break;
    }
    m_nPort = 0;
}

// True when Close has asked the thread to stop, at once or within nMs.
bool CComReader::WaitForStop(int nMs) const
{
    pollfd wake = {m_hWake, POLLIN, 0};
    return poll(&wake, 1, nMs) > 0;
}
