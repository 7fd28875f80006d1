#pragma once

#include <atomic>
#include <cstdint>
#include <future>
#include <memory>
#include <string>

#include "gps/port_failure.h"
#include "gps/port_source.h"
#include "gps/receive_ring.h"
#include "gps/stop_signal.h"

#ifndef _WIN32
#include <thread>
#endif

// One port, read by a thread of its own into a receive ring that the owner
// drains once a tick. A port's bytes come from a source chosen at Open by
// the port's name: a serial device path or Windows device name ("COM3"),
// or on Linux "gpsd[:HOST[:PORT]]". Nothing is ever written to a receiver.
//
// Open says why the port would not open, or None. A failed Open releases
// everything it made, so the port is never left held; Failure() says the
// same afterwards. A device that goes away while open is opened again by
// the same name when it returns (gpsd: reconnected). With KeepTrying(true),
// a device that will not open at Open is tried again in the same way: Open
// returns why, but the reader is open and Connected() tells when the device
// is there. Only a reader whose thread could not run is then not open.
class CComReader {
public:
  CComReader();
  ~CComReader();
  CComReader(const CComReader&) = delete;
  CComReader& operator=(const CComReader&) = delete;

  EPortFailure Open(const std::string& strName, const SLineSettings& line);
  // False when the reader was not open.
  bool Close();
  // Open, with the reader thread running (kept trying: device or not).
  bool IsOpen() const { return m_eState == EState::Running; }
  // Appends what has arrived since the last drain to out, under one lock;
  // the count appended.
  std::size_t Drain(std::string& out);
  // Bytes received and not yet drained.
  int32_t Pending() { return m_Ring.Pending(); }

  // Why the last Open failed, or for a port kept trying why its device is
  // not there now; None while it is.
  EPortFailure Failure() const { return m_eFailure; }
  void KeepTrying(bool bKeep) { m_bKeepTrying = bKeep; }
  bool Connected() const { return m_bConnected; }
  // Replaces the program's own sources (tests, fuzzers).
  void SetSourceFactory(PortSourceFactory factory) { m_SourceFactory = std::move(factory); }

private:
  enum class EState {
    Closed,
    Running,
    FailedToBegin,  // the thread gave up at its start
  };

  void RunThread();
  void ReadLoop();
  // Platform part: true once the thread has begun its work.
  bool StartThread();
  // Waits up to 1.1 s for the thread to end, then ends it by force.
  void StopThread();
  void ReleaseHandles();

  std::atomic<EState> m_eState{EState::Closed};
  std::atomic<EPortFailure> m_eFailure{EPortFailure::None};
  std::atomic<bool> m_bConnected{false};
  bool m_bKeepTrying = false;
  PortSourceFactory m_SourceFactory;
  std::unique_ptr<CPortSource> m_pSource;
  std::unique_ptr<CStopSignal> m_pStop;
  CReceiveRing m_Ring;
  // Told by the thread once it has begun its work, or given up.
  std::promise<bool> m_Begun;
  // Set by the thread as its very last act.
  std::atomic<bool> m_bThreadEnded{true};
#ifdef _WIN32
  static DWORD WINAPI ThreadMain(LPVOID pParam);
  HANDLE m_hThread = nullptr;
#else
  std::thread m_hThread;
#endif
};
