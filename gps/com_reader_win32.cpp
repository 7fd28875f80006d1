// The reader over a Win32 communications port, opened for overlapped I/O.
#include "gps/com_reader.h"

#include <string>

namespace {

constexpr DWORD kQueueSize = 4096;
constexpr DWORD kMaxBatch = 1023;
constexpr DWORD kStopPollMs = 100;
constexpr int kStopPolls = 11;
constexpr DWORD kFailurePauseMs = 200;
constexpr DWORD kFailurePauseSliceMs = 50;
constexpr DWORD kPurgeAll = PURGE_TXABORT | PURGE_RXABORT | PURGE_TXCLEAR | PURGE_RXCLEAR;

HANDLE MakeEvent()
{
    return CreateEventA(nullptr, TRUE, FALSE, nullptr);
}

void CloseIfSet(HANDLE& h, HANDLE empty)
{
    if (h != empty) {
        CloseHandle(h);
        h = empty;
    }
}

// How often a vanished device is looked for again.
constexpr DWORD kReopenPauseMs = 500;

EPortFailure FailureOfError(DWORD dwError)
{
    switch (dwError) {
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
        return EPortFailure::InUse;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_BAD_UNIT:
    case ERROR_DEV_NOT_EXIST:
        return EPortFailure::NoDevice;
    default:
        return EPortFailure::Other;
    }
}

HANDLE OpenDevice(const std::string& strDevice)
{
    return CreateFileA(strDevice.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                       FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OVERLAPPED, nullptr);
}

void ApplyLineSettings(DCB& dcb, int32_t nBaud, int32_t nByteSize, int32_t nParity, int32_t nStopBits,
                       int32_t nDtrMode, int32_t nRtsMode, int32_t nXonXoff)
{
    dcb.BaudRate = static_cast<DWORD>(nBaud);
    dcb.ByteSize = static_cast<BYTE>(nByteSize);
    dcb.Parity = static_cast<BYTE>(nParity);
    dcb.StopBits = static_cast<BYTE>(nStopBits);
    dcb.fBinary = 1;
    dcb.fParity = 0;
    dcb.fOutxDsrFlow = 0;
    dcb.fDtrControl = nDtrMode == 2 ? DTR_CONTROL_HANDSHAKE
                      : nDtrMode == 1 ? DTR_CONTROL_ENABLE
                                      : DTR_CONTROL_DISABLE;
    dcb.fOutxCtsFlow = nRtsMode == 2 ? 1 : 0;
    dcb.fRtsControl = nRtsMode == 1 ? RTS_CONTROL_ENABLE
                      : nRtsMode == 2 ? RTS_CONTROL_HANDSHAKE
                                      : RTS_CONTROL_DISABLE;
    dcb.fOutX = nXonXoff != 0 ? 1 : 0;
    dcb.fInX = dcb.fOutX;
    dcb.XonChar = 17;
    dcb.XoffChar = 19;
    dcb.XonLim = 100;
    dcb.XoffLim = 100;
}

} // namespace

int32_t CComReader::Open(int32_t nPort, int32_t nBaud, int32_t nByteSize, int32_t nParity, int32_t nStopBits,
                         int32_t nDtrMode, int32_t nRtsMode, int32_t nXonXoff)
{
    if (m_nPort > 0)
        Close();
    ReleaseHandles();
    m_Ring.Reset();
    m_ovRead = {};
    m_ovWrite = {};
    m_nPort = -1;
    m_eFailure = EPortFailure::Other;

    m_ovRead.hEvent = MakeEvent();
    if (m_ovRead.hEvent == nullptr)
        return 1;
    m_ovWrite.hEvent = MakeEvent();
    if (m_ovWrite.hEvent == nullptr) {
        ReleaseHandles();
        return 2;
    }

    m_eFailure = EPortFailure::NoDevice;
    if (nPort >= 1) {
        m_strDevice = NameOfPort(nPort);
        m_hCom = OpenDevice(m_strDevice);
        if (m_hCom == INVALID_HANDLE_VALUE)
            m_eFailure = FailureOfError(GetLastError());
    }
    if (m_hCom == INVALID_HANDLE_VALUE) {
        ReleaseHandles();
        return 3;
    }
    m_eFailure = EPortFailure::Other;

    SetCommMask(m_hCom, EV_RXCHAR);
    SetupComm(m_hCom, kQueueSize, kQueueSize);
    PurgeComm(m_hCom, kPurgeAll);
    COMMTIMEOUTS timeouts = {};
    timeouts.ReadIntervalTimeout = MAXDWORD;
    timeouts.ReadTotalTimeoutMultiplier = 1;
    timeouts.ReadTotalTimeoutConstant = 1000;
    timeouts.WriteTotalTimeoutMultiplier = 1;
    timeouts.WriteTotalTimeoutConstant = 1000;
    SetCommTimeouts(m_hCom, &timeouts);

    DCB dcb = {};
    dcb.DCBlength = sizeof dcb;
    GetCommState(m_hCom, &dcb);
    ApplyLineSettings(dcb, nBaud, nByteSize, nParity, nStopBits, nDtrMode, nRtsMode, nXonXoff);
    if (!SetCommState(m_hCom, &dcb)) {
        ReleaseHandles();
        m_eFailure = EPortFailure::LineRefused;
        return 5;
    }
    m_dcb = dcb;
    if (!SetCommMask(m_hCom, EV_RXCHAR)) {
        ReleaseHandles();
        return 99;
    }

    m_nPort = nPort;
    m_hThread = CreateThread(nullptr, 0, &CComReader::ThreadMain, this, 0, nullptr);
    if (m_hThread == nullptr) {
        m_nPort = -1;
        ReleaseHandles();
        return 4;
    }

    Sleep(100);
    if (m_nPort < 0) {
        // The thread has given up at its start: minus the port number stays.
        ReleaseHandles();
        return 99;
    }

    EscapeCommFunction(m_hCom, dcb.fDtrControl != DTR_CONTROL_DISABLE ? SETDTR : CLRDTR);
    EscapeCommFunction(m_hCom, dcb.fRtsControl != RTS_CONTROL_DISABLE ? SETRTS : CLRRTS);
    m_eFailure = EPortFailure::None;
    return 0;
}

int32_t CComReader::Close()
{
    if (m_nPort <= 0) {
        ReleaseHandles();
        return 6;
    }
    m_nPort = -1;
    EscapeCommFunction(m_hCom, CLRDTR);
    EscapeCommFunction(m_hCom, CLRRTS);
    PurgeComm(m_hCom, kPurgeAll);
    SetCommMask(m_hCom, 0);
    ReleaseHandles();
    m_nPort = -1;
    return 0;
}

// Waits up to 1.1 s for the thread to end (it sets m_nPort to 0 as its last
// act) before ending it by force, then lets go of everything Open made.
void CComReader::ReleaseHandles()
{
    if (m_hThread != nullptr) {
        for (int i = 0; i < kStopPolls && m_nPort != 0 && WaitForSingleObject(m_hThread, 0) != WAIT_OBJECT_0; ++i)
            Sleep(kStopPollMs);
        if (m_nPort != 0 && WaitForSingleObject(m_hThread, 0) != WAIT_OBJECT_0)
            TerminateThread(m_hThread, 0);
    }
    const HANDLE hCom = m_hCom.exchange(INVALID_HANDLE_VALUE);
    if (hCom != INVALID_HANDLE_VALUE)
        CloseHandle(hCom);
    CloseIfSet(m_ovRead.hEvent, nullptr);
    CloseIfSet(m_ovWrite.hEvent, nullptr);
    CloseIfSet(m_hThread, nullptr);
}

DWORD WINAPI CComReader::ThreadMain(LPVOID pParam)
{
    CComReader& reader = *static_cast<CComReader*>(pParam);
    const HANDLE hWaitEvent = MakeEvent();
    if (hWaitEvent == nullptr) {
        MessageBoxA(nullptr, "Failed to create event for thread!", "Error", MB_ICONEXCLAMATION | MB_OK);
        reader.m_nPort = -reader.m_nPort;
        return 0;
    }
    reader.ReadLoop(hWaitEvent);
    CloseHandle(hWaitEvent);
    reader.m_nPort = 0;
    return 0;
}

// The wait is overlapped, with the thread's own event: Close's SetCommMask(0)
// completes it with an empty mask.
void CComReader::ReadLoop(HANDLE hWaitEvent)
{
    while (m_nPort > 0) {
        DWORD dwMask = 0;
        OVERLAPPED ovWait = {};
        ovWait.hEvent = hWaitEvent;
        ResetEvent(hWaitEvent);
        if (!WaitCommEvent(m_hCom, &dwMask, &ovWait)) {
            DWORD dwIgnored = 0;
            if (GetLastError() != ERROR_IO_PENDING || !GetOverlappedResult(m_hCom, &ovWait, &dwIgnored, TRUE))
                dwMask = 0;
        }
        if ((dwMask & EV_RXCHAR) != 0) {
            DrainPort();
            continue;
        }
        DWORD dwErrors = 0;
        const bool bDeviceThere = ClearCommError(m_hCom, &dwErrors, nullptr) != FALSE;
        // A wait that ends without an event while the port is still meant
        // to be open has failed (a device gone away would fail at once):
        // pause, in slices so that Close is not kept waiting. A device that
        // no longer answers at all is let go and looked for again.
        if (!bDeviceThere && m_nPort > 0) {
            while (m_nPort > 0 && !Reopen()) {
                for (DWORD dwWaited = 0; dwWaited < kReopenPauseMs && m_nPort > 0;
                     dwWaited += kFailurePauseSliceMs)
                    Sleep(kFailurePauseSliceMs);
            }
            continue;
        }
        for (DWORD dwWaited = 0; dwWaited < kFailurePauseMs && m_nPort > 0; dwWaited += kFailurePauseSliceMs)
            Sleep(kFailurePauseSliceMs);
    }
}

// Closes the vanished device's handle and opens the same name again with the
// settings of the first open. Close may run meanwhile: it then finds either
// the old handle or none, and the new one is not kept.
bool CComReader::Reopen()
{
    const HANDLE hOld = m_hCom.exchange(INVALID_HANDLE_VALUE);
    if (hOld != INVALID_HANDLE_VALUE)
        CloseHandle(hOld);
    const HANDLE hCom = OpenDevice(m_strDevice);
    if (hCom == INVALID_HANDLE_VALUE)
        return false;
    if (!ApplySettings(hCom) || m_nPort <= 0) {
        CloseHandle(hCom);
        return m_nPort <= 0;
    }
    m_hCom = hCom;
    // Close set m_nPort before it took the handle: whichever of the two
    // takes it back from m_hCom closes it.
    if (m_nPort <= 0) {
        const HANDLE hLate = m_hCom.exchange(INVALID_HANDLE_VALUE);
        if (hLate != INVALID_HANDLE_VALUE)
            CloseHandle(hLate);
    }
    return true;
}

bool CComReader::ApplySettings(HANDLE hCom)
{
    SetupComm(hCom, kQueueSize, kQueueSize);
    PurgeComm(hCom, kPurgeAll);
    COMMTIMEOUTS timeouts = {};
    timeouts.ReadIntervalTimeout = MAXDWORD;
    timeouts.ReadTotalTimeoutMultiplier = 1;
    timeouts.ReadTotalTimeoutConstant = 1000;
    timeouts.WriteTotalTimeoutMultiplier = 1;
    timeouts.WriteTotalTimeoutConstant = 1000;
    SetCommTimeouts(hCom, &timeouts);
    DCB dcb = m_dcb;
    if (!SetCommState(hCom, &dcb) || !SetCommMask(hCom, EV_RXCHAR))
        return false;
    EscapeCommFunction(hCom, dcb.fDtrControl != DTR_CONTROL_DISABLE ? SETDTR : CLRDTR);
    EscapeCommFunction(hCom, dcb.fRtsControl != RTS_CONTROL_DISABLE ? SETRTS : CLRRTS);
    return true;
}

void CComReader::DrainPort()
{
    BYTE buffer[kMaxBatch + 1];
    for (;;) {
        DWORD dwErrors = 0;
        COMSTAT stat = {};
        ClearCommError(m_hCom, &dwErrors, &stat);
        const DWORD dwWanted = stat.cbInQue < kMaxBatch ? stat.cbInQue : kMaxBatch;
        if (dwWanted == 0)
            return;
        DWORD dwCount = 0;
        if (!ReadFile(m_hCom, buffer, dwWanted, &dwCount, &m_ovRead)) {
            dwCount = 0;
            if (GetLastError() == ERROR_IO_PENDING) {
                ClearCommError(m_hCom, &dwErrors, nullptr);
                while (!GetOverlappedResult(m_hCom, &m_ovRead, &dwCount, TRUE)) {
                    if (GetLastError() != ERROR_IO_INCOMPLETE) {
                        ClearCommError(m_hCom, &dwErrors, nullptr);
                        break;
                    }
                }
            } else {
                ClearCommError(m_hCom, &dwErrors, nullptr);
            }
        }
        if (dwCount == 0)
            return;
        m_Ring.Store(buffer, dwCount);
    }
}
