#include "gps/serial_source_win32.h"

namespace {

constexpr DWORD kQueueSize = 4096;
constexpr DWORD kMaxBatch = 1023;
constexpr DWORD kPurgeAll = PURGE_TXABORT | PURGE_RXABORT | PURGE_TXCLEAR | PURGE_RXCLEAR;

// "COM12" exists only in the device namespace, and COM1 to COM9 are
// there too; any other name (already "\\.\COMn", or a path) is opened as given.
std::string DevicePath(const std::string& strName) {
  const bool bComName = strName.size() > 3 && (strName[0] | 0x20) == 'c' && (strName[1] | 0x20) == 'o' &&
                        (strName[2] | 0x20) == 'm' &&
                        strName.find_first_not_of("0123456789", 3) == std::string::npos;
  return bComName ? "\\\\.\\" + strName : strName;
}

HANDLE MakeEvent() { return CreateEventA(nullptr, TRUE, FALSE, nullptr); }

void CloseIfSet(HANDLE& h) {
  if (h != nullptr) {
    CloseHandle(h);
    h = nullptr;
  }
}

HANDLE OpenDevice(const std::string& strDevice) {
  return CreateFileA(strDevice.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                     FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OVERLAPPED, nullptr);
}

void PrepareQueues(HANDLE hCom) {
  SetupComm(hCom, kQueueSize, kQueueSize);
  PurgeComm(hCom, kPurgeAll);
  COMMTIMEOUTS timeouts = {};
  timeouts.ReadIntervalTimeout = MAXDWORD;
  timeouts.ReadTotalTimeoutMultiplier = 1;
  timeouts.ReadTotalTimeoutConstant = 1000;
  timeouts.WriteTotalTimeoutMultiplier = 1;
  timeouts.WriteTotalTimeoutConstant = 1000;
  SetCommTimeouts(hCom, &timeouts);
}

void ApplyLineSettings(DCB& dcb, const SLineSettings& line) {
  dcb.BaudRate = static_cast<DWORD>(line.nBaud);
  dcb.ByteSize = static_cast<BYTE>(line.nByteSize);
  dcb.Parity = static_cast<BYTE>(line.nParity);
  dcb.StopBits = static_cast<BYTE>(line.nStopBits);
  dcb.fBinary = 1;
  dcb.fParity = 0;
  dcb.fOutxDsrFlow = 0;
  dcb.fDtrControl = line.nDtrMode == 2   ? DTR_CONTROL_HANDSHAKE
                    : line.nDtrMode == 1 ? DTR_CONTROL_ENABLE
                                         : DTR_CONTROL_DISABLE;
  dcb.fOutxCtsFlow = line.nRtsMode == 2 ? 1 : 0;
  dcb.fRtsControl = line.nRtsMode == 1   ? RTS_CONTROL_ENABLE
                    : line.nRtsMode == 2 ? RTS_CONTROL_HANDSHAKE
                                         : RTS_CONTROL_DISABLE;
  dcb.fOutX = line.nXonXoff != 0 ? 1 : 0;
  dcb.fInX = dcb.fOutX;
  dcb.XonChar = 17;
  dcb.XoffChar = 19;
  dcb.XonLim = 100;
  dcb.XoffLim = 100;
}

// A name that opens but has no line state is no communications port: so
// Wine opens a port of its device map whose Unix device is missing.
bool IsCommDevice(HANDLE hCom) {
  DCB dcb = {};
  dcb.DCBlength = sizeof dcb;
  return GetCommState(hCom, &dcb) != FALSE;
}

void SetModemLines(HANDLE hCom, const DCB& dcb) {
  EscapeCommFunction(hCom, dcb.fDtrControl != DTR_CONTROL_DISABLE ? SETDTR : CLRDTR);
  EscapeCommFunction(hCom, dcb.fRtsControl != RTS_CONTROL_DISABLE ? SETRTS : CLRRTS);
}

}  // namespace

EPortFailure tarnik::gps::FailureOfError(DWORD dwError) {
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

CSerialSource::CSerialSource(std::string strDevice, const SLineSettings& line)
    : m_strDevice(DevicePath(strDevice)), m_Line(line) {}

CSerialSource::~CSerialSource() {
  Shut();
  CloseIfSet(m_ovRead.hEvent);
  CloseIfSet(m_ovWrite.hEvent);
  CloseIfSet(m_hWaitEvent);
}

EPortFailure CSerialSource::Connect() { return m_bOpened ? Reopen() : OpenFirst(); }

// The line is set up as the owner asked, starting from what the port had;
// the settings are kept for a reopen.
// Until one succeeds, each Connect comes here again: the events are made
// once, and a device that refused its settings is let go.
EPortFailure CSerialSource::OpenFirst() {
  if (m_ovRead.hEvent == nullptr) m_ovRead.hEvent = MakeEvent();
  if (m_ovRead.hEvent == nullptr) return EPortFailure::NoThread;
  if (m_ovWrite.hEvent == nullptr) m_ovWrite.hEvent = MakeEvent();
  if (m_ovWrite.hEvent == nullptr) return EPortFailure::NoThread;

  const HANDLE hCom = OpenDevice(m_strDevice);
  if (hCom == INVALID_HANDLE_VALUE) return tarnik::gps::FailureOfError(GetLastError());
  m_hCom = hCom;

  SetCommMask(hCom, EV_RXCHAR);
  PrepareQueues(hCom);
  DCB dcb = {};
  dcb.DCBlength = sizeof dcb;
  // Without a line state the name opened no communications port.
  if (!GetCommState(hCom, &dcb)) {
    Shut();
    return EPortFailure::NoDevice;
  }
  ApplyLineSettings(dcb, m_Line);
  if (!SetCommState(hCom, &dcb)) {
    Shut();
    return EPortFailure::LineRefused;
  }
  if (!SetCommMask(hCom, EV_RXCHAR)) {
    Shut();
    return EPortFailure::Other;
  }
  m_dcb = dcb;
  SetModemLines(hCom, dcb);
  m_bOpened = true;
  return EPortFailure::None;
}

EPortFailure CSerialSource::Reopen() {
  const HANDLE hCom = OpenDevice(m_strDevice);
  if (hCom == INVALID_HANDLE_VALUE) return tarnik::gps::FailureOfError(GetLastError());
  if (!IsCommDevice(hCom)) {
    CloseHandle(hCom);
    return EPortFailure::NoDevice;
  }
  if (!ApplySettings(hCom)) {
    CloseHandle(hCom);
    return EPortFailure::LineRefused;
  }
  // Close's Interrupt may have missed this handle; it is closed with the
  // source, and the loop ends as soon as it looks at the port's state.
  m_hCom = hCom;
  return EPortFailure::None;
}

bool CSerialSource::ApplySettings(HANDLE hCom) const {
  PrepareQueues(hCom);
  DCB dcb = m_dcb;
  if (!SetCommState(hCom, &dcb) || !SetCommMask(hCom, EV_RXCHAR)) return false;
  SetModemLines(hCom, dcb);
  return true;
}

void CSerialSource::Shut() {
  const HANDLE hCom = m_hCom.exchange(INVALID_HANDLE_VALUE);
  if (hCom != INVALID_HANDLE_VALUE) CloseHandle(hCom);
}

bool CSerialSource::BeginThread() {
  m_hWaitEvent = MakeEvent();
  return m_hWaitEvent != nullptr;
}

void CSerialSource::EndThread() { CloseIfSet(m_hWaitEvent); }

// Clearing the event mask ends the thread's pending WaitCommEvent.
void CSerialSource::Interrupt() {
  const HANDLE hCom = m_hCom;
  if (hCom == INVALID_HANDLE_VALUE) return;
  EscapeCommFunction(hCom, CLRDTR);
  EscapeCommFunction(hCom, CLRRTS);
  PurgeComm(hCom, kPurgeAll);
  SetCommMask(hCom, 0);
}

// The wait is overlapped, with the thread's own event, and ends with a
// received character, a change of the event mask, or the stop signal. A wait
// that ends without an event has failed; a device that no longer answers
// at all has gone away.
EReceive CSerialSource::Receive(CReceiveRing& ring, const CStopSignal& stop) {
  const HANDLE hCom = m_hCom;
  DWORD dwMask = 0;
  OVERLAPPED ovWait = {};
  ovWait.hEvent = m_hWaitEvent;
  ResetEvent(m_hWaitEvent);
  if (!WaitCommEvent(hCom, &dwMask, &ovWait)) {
    DWORD dwIgnored = 0;
    if (GetLastError() != ERROR_IO_PENDING) {
      dwMask = 0;
    } else {
      const HANDLE waits[] = {m_hWaitEvent, stop.Native()};
      if (WaitForMultipleObjects(2, waits, FALSE, INFINITE) != WAIT_OBJECT_0) CancelIo(hCom);
      // The wait must be over before ovWait goes out of scope.
      if (!GetOverlappedResult(hCom, &ovWait, &dwIgnored, TRUE)) dwMask = 0;
    }
  }
  if ((dwMask & EV_RXCHAR) != 0) {
    Drain(hCom, ring);
    return EReceive::Stored;
  }
  if (stop.Wait(0)) return EReceive::Stopped;
  DWORD dwErrors = 0;
  return ClearCommError(hCom, &dwErrors, nullptr) ? EReceive::Failed : EReceive::Lost;
}

// Reads what the input queue holds, at most kMaxBatch bytes a pass, each
// batch stored under one lock, until a pass reads nothing.
void CSerialSource::Drain(HANDLE hCom, CReceiveRing& ring) {
  BYTE buffer[kMaxBatch + 1];
  for (;;) {
    DWORD dwErrors = 0;
    COMSTAT stat = {};
    ClearCommError(hCom, &dwErrors, &stat);
    const DWORD dwWanted = stat.cbInQue < kMaxBatch ? stat.cbInQue : kMaxBatch;
    if (dwWanted == 0) return;
    DWORD dwCount = 0;
    if (!ReadFile(hCom, buffer, dwWanted, &dwCount, &m_ovRead)) {
      dwCount = 0;
      if (GetLastError() == ERROR_IO_PENDING) {
        ClearCommError(hCom, &dwErrors, nullptr);
        while (!GetOverlappedResult(hCom, &m_ovRead, &dwCount, TRUE)) {
          if (GetLastError() != ERROR_IO_INCOMPLETE) {
            ClearCommError(hCom, &dwErrors, nullptr);
            break;
          }
        }
      } else {
        ClearCommError(hCom, &dwErrors, nullptr);
      }
    }
    if (dwCount == 0) return;
    ring.Store(buffer, dwCount);
  }
}
