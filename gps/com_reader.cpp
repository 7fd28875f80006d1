// The reader on both platforms: Open, Close and the reader thread's loop over
// the port's source. How the thread is started and stopped, and which
// sources exist, is each platform's part.
#include "gps/com_reader.h"

namespace {

constexpr int kFailurePauseMs = 200;
// How often a lost device or gpsd is looked for again.
constexpr int kReconnectPauseMs = 500;

}  // namespace

CComReader::CComReader() = default;

CComReader::~CComReader() { Close(); }

int32_t CComReader::Open(int32_t nPort, int32_t nBaud, int32_t nByteSize, int32_t nParity, int32_t nStopBits,
                         int32_t nDtrMode, int32_t nRtsMode, int32_t nXonXoff) {
  if (m_nPort > 0) Close();
  ReleaseHandles();
  m_Ring.Reset();
  m_nPort = -1;
  m_eFailure = EPortFailure::Other;

  m_pStop = std::make_unique<CStopSignal>();
  if (!m_pStop->Valid()) {
    ReleaseHandles();
    return 1;
  }
  if (nPort < 1) {
    ReleaseHandles();
    m_eFailure = EPortFailure::NoDevice;
    return 3;
  }
  const SLineSettings line{nBaud, nByteSize, nParity, nStopBits, nDtrMode, nRtsMode, nXonXoff};
  const std::string strName = NameOfPort(nPort);
  m_pSource =
      m_SourceFactory ? m_SourceFactory(strName, line) : tarnik::gps::MakeStandardSource(strName, line);
  const EPortFailure eFailure = m_pSource ? m_pSource->Connect() : EPortFailure::NoDevice;
  m_eFailure = eFailure;
  const int32_t nCode = eFailure == EPortFailure::None ? 0 : m_pSource ? m_pSource->OpenCode(eFailure) : 3;
  if (nCode != 0 && !(m_bKeepTrying && m_pSource)) {
    ReleaseHandles();
    return nCode;
  }
  m_bConnected = nCode == 0;

  m_nPort = nPort;
  const int32_t nStarted = StartThread();
  if (nStarted != 0) {
    // After a thread that has given up at its start, minus the port
    // number stays.
    if (nStarted != 99) m_nPort = -1;
    ReleaseHandles();
    m_eFailure = EPortFailure::Other;
    m_bConnected = false;
    return nStarted;
  }
  return nCode;
}

int32_t CComReader::Close() {
  if (m_nPort <= 0) {
    ReleaseHandles();
    return 6;
  }
  m_nPort = -1;
  m_bConnected = false;
  m_pStop->Raise();
  m_pSource->Interrupt();
  StopThread();
  m_pSource->Quiesce();
  ReleaseHandles();
  m_nPort = -1;
  return 0;
}

void CComReader::ReleaseHandles() {
  StopThread();
  m_pSource.reset();
  m_pStop.reset();
}

int32_t CComReader::ReadByte() {
  if (m_pSource) m_pSource->BeforeReadByte(m_Ring);
  return m_Ring.ReadByte();
}

std::string CComReader::NameOfPort(int32_t nPort) const {
  std::string strName = m_PortNames ? m_PortNames(nPort) : std::string();
  if (!strName.empty()) return strName;
#ifdef _WIN32
  return "COM" + std::to_string(nPort);
#else
  return "/dev/ttyS" + std::to_string(nPort - 1);
#endif
}

void CComReader::RunThread() {
  if (!m_pSource->BeginThread()) {
    ReportThreadFailure();
    m_nPort = -m_nPort;
    m_Begun.set_value(false);
  } else {
    m_Begun.set_value(true);
    ReadLoop();
    m_pSource->EndThread();
    m_nPort = 0;
  }
  m_bThreadEnded = true;
}

// A source that is lost, or kept trying from Open, is shut and connected
// again every kReconnectPauseMs; every pause is a wait on the stop signal,
// so the loop never spins and Close ends it at once.
void CComReader::ReadLoop() {
  while (m_nPort > 0) {
    if (!m_bConnected) {
      if (m_pStop->Wait(kReconnectPauseMs)) return;
      const EPortFailure eFailure = m_pSource->Connect();
      m_eFailure = eFailure;
      m_bConnected = eFailure == EPortFailure::None;
      continue;
    }
    switch (m_pSource->Receive(m_Ring, *m_pStop)) {
      case EReceive::Stopped:
        return;
      case EReceive::Lost:
        m_pSource->Shut();
        m_bConnected = false;
        break;
      case EReceive::Failed:
        if (m_pStop->Wait(kFailurePauseMs)) return;
        break;
      case EReceive::Stored:
        if (m_pStop->Wait(m_pSource->GatherPauseMs())) return;
        break;
      case EReceive::Idle:
        break;
    }
  }
}
