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

EPortFailure CComReader::Open(const std::string& strName, const SLineSettings& line) {
  Close();
  m_Ring.Reset();
  m_eFailure = EPortFailure::Other;

  m_pStop = std::make_unique<CStopSignal>();
  if (!m_pStop->Valid()) {
    ReleaseHandles();
    return m_eFailure = EPortFailure::NoThread;
  }
  if (strName.empty()) {
    ReleaseHandles();
    return m_eFailure = EPortFailure::NoDevice;
  }
  m_pSource =
      m_SourceFactory ? m_SourceFactory(strName, line) : tarnik::gps::MakeStandardSource(strName, line);
  const EPortFailure eFailure = m_pSource ? m_pSource->Connect() : EPortFailure::NoDevice;
  m_eFailure = eFailure;
  // Without the events to wait on, kept trying would never read.
  const bool bKeep = m_bKeepTrying && m_pSource && eFailure != EPortFailure::NoThread;
  if (eFailure != EPortFailure::None && !bKeep) {
    ReleaseHandles();
    return eFailure;
  }
  m_bConnected = eFailure == EPortFailure::None;

  m_eState = EState::Running;
  if (!StartThread()) {
    m_eState = EState::Closed;
    ReleaseHandles();
    m_bConnected = false;
    return m_eFailure = EPortFailure::NoThread;
  }
  return eFailure;
}

bool CComReader::Close() {
  if (m_eState != EState::Running) {
    m_eState = EState::Closed;
    ReleaseHandles();
    return false;
  }
  m_eState = EState::Closed;
  m_bConnected = false;
  m_pStop->Raise();
  m_pSource->Interrupt();
  StopThread();
  m_pSource->Quiesce();
  ReleaseHandles();
  return true;
}

void CComReader::ReleaseHandles() {
  StopThread();
  m_pSource.reset();
  m_pStop.reset();
}

std::size_t CComReader::Drain(std::string& out) {
  // Room for a full ring before the lock, so that no allocation happens
  // while the reader thread may be waiting for it.
  out.reserve(out.size() + CReceiveRing::kSize);
  return m_Ring.Drain(out);
}

void CComReader::RunThread() {
  if (!m_pSource->BeginThread()) {
    m_eState = EState::FailedToBegin;
    m_Begun.set_value(false);
  } else {
    m_Begun.set_value(true);
    ReadLoop();
    m_pSource->EndThread();
  }
  m_bThreadEnded = true;
}

// A source that is lost, or kept trying from Open, is shut and connected
// again every kReconnectPauseMs; every pause is a wait on the stop signal,
// so the loop never spins and Close ends it at once.
void CComReader::ReadLoop() {
  while (m_eState == EState::Running) {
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
