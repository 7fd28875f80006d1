#pragma once

#include <atomic>
#include <cstdint>

#include "gps/receive_ring.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <thread>
#endif

// One serial port, read by a thread of its own into a receive ring that the
// owner drains byte by byte. Nothing is ever written to the port.
//
// Open returns 0 when the port is open, otherwise:
//   1  the read event could not be made       (Linux: the wake-up descriptor)
//   2  the write event could not be made      (Windows only)
//   3  the port could not be opened: no such device, or another program holds it
//   4  the reader thread could not be started
//   5  the line settings were refused
//   99 the event mask was refused, or the reader thread failed to begin
// A failed Open releases everything it made, so the port is never left held.
// Close returns 0 when it closed the port and 6 when the reader was not open.
class CComReader
{
public:
    CComReader();
    ~CComReader();
    CComReader(const CComReader&) = delete;
    CComReader& operator=(const CComReader&) = delete;

    // dtrMode and rtsMode: 0 off, 1 on, 2 handshake; parity and stopBits as
    // in the Win32 DCB (0 none, 0 one stop bit).
    int32_t Open(int32_t nPort, int32_t nBaud, int32_t nByteSize, int32_t nParity, int32_t nStopBits,
                 int32_t nDtrMode, int32_t nRtsMode, int32_t nXonXoff);
    int32_t Close();
    int32_t ReadByte();
    // Bytes received and not yet handed out.
    int32_t Pending() { return m_Ring.Pending(); }

    // -1 closed; 1..9 open with the reader thread running; 0 the thread has
    // ended after being told to stop; minus the port number when the thread
    // failed to begin. The owner tests m_nPort > 0 for "open".
    std::atomic<int32_t> m_nPort{-1};

private:
#ifdef _WIN32
    static DWORD WINAPI ThreadMain(LPVOID pParam);
    void ReadLoop(HANDLE hWaitEvent);
    void DrainPort();
    void ReleaseHandles();

    HANDLE m_hCom = INVALID_HANDLE_VALUE;
    HANDLE m_hThread = nullptr;
    CReceiveRing m_Ring;
    OVERLAPPED m_ovRead = {};
    OVERLAPPED m_ovWrite = {};
#else
    void ReadLoop(int nGatherPauseMs);
    bool DrainPort();
    bool WaitForStop(int nMs) const;
    void StopThread();
    void ReleaseHandles();

    int m_hCom = -1;
    std::thread m_hThread;
    CReceiveRing m_Ring;
    // Readable once Close wants the thread to stop.
    int m_hWake = -1;
    bool m_bExclusive = false;
#endif
};
