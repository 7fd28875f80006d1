#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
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
// drains byte by byte. A port's bytes come from a source chosen at Open by
// the port's name: a serial device, or on Linux gpsd. Nothing is ever
// written to a receiver.
//
// Open returns 0 when the port is open, otherwise:
//   1  the stop signal or the read event could not be made
//   2  the write event could not be made      (Windows only)
//   3  the port could not be opened: no such device, no permission, another
//      program holds it, or no gpsd answers
//   4  the reader thread could not be started
//   5  the line settings were refused
//   99 the event mask was refused, or the reader thread failed to begin
// A failed Open releases everything it made, so the port is never left held;
// Failure() then says why. A device that goes away while open is opened
// again by the same name when it returns (gpsd: reconnected). With
// KeepTrying(true), a device that will not open at Open is tried again in
// the same way: Open returns its code, but the port counts as open and
// Connected() tells when the device is there.
// Close returns 0 when it closed the port and 6 when the reader was not open.
class CComReader {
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

  // The owner's names of the ports: a device path, "gpsd[:HOST[:PORT]]"
  // (Linux), or a Windows device name. An empty name, or no mapping, gives
  // the platform's own: COMn on Windows, /dev/ttyS<n-1> on Linux.
  using PortNames = std::function<std::string(int32_t nPort)>;
  void SetPortNames(PortNames names) { m_PortNames = std::move(names); }
  std::string NameOfPort(int32_t nPort) const;
  // Why the last Open failed, or for a port kept trying why its device is
  // not there now; None while it is.
  EPortFailure Failure() const { return m_eFailure; }
  void KeepTrying(bool bKeep) { m_bKeepTrying = bKeep; }
  bool Connected() const { return m_bConnected; }
  // Replaces the program's own sources (tests, fuzzers).
  void SetSourceFactory(PortSourceFactory factory) { m_SourceFactory = std::move(factory); }
  // Bytes received and not yet handed out.
  int32_t Pending() { return m_Ring.Pending(); }

  // -1 closed; the port number (above 0) while open with the reader thread
  // running (kept trying: whether its device is there or not); 0 the thread
  // has ended after being told to stop; minus the port number when the
  // thread failed to begin. The owner tests m_nPort > 0 for "open".
  std::atomic<int32_t> m_nPort{-1};

private:
  void RunThread();
  void ReadLoop();
  // Platform parts: 0 started, 4 not started, 99 begun and given up.
  int32_t StartThread();
  // Waits up to 1.1 s for the thread to end, then ends it by force.
  void StopThread();
  static void ReportThreadFailure();
  void ReleaseHandles();

  PortNames m_PortNames;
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
