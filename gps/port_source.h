// Where a reader's bytes come from: a serial device, gpsd (Linux), or a fake
// that tests and fuzzers hand in. The reader's thread calls Receive() in a
// loop; each call waits for the source's device or the stop signal, however
// the platform waits, and stores what came into the ring.
#pragma once

#include "gps/port_failure.h"
#include "gps/receive_ring.h"
#include "gps/stop_signal.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// What one Receive() came to.
enum class EReceive {
  Stored,   // bytes went into the ring; the thread pauses GatherPauseMs()
  Idle,     // nothing to do; wait again
  Failed,   // the wait failed with the device still there; the thread pauses
  Lost,     // the device or connection is gone; the thread shuts and reconnects
  Stopped,  // the stop signal was raised
};

class CPortSource {
public:
  virtual ~CPortSource() = default;

  // Opens, or reopens after Shut(): what the first open and every attempt
  // to get a lost device back do. Must not block for long.
  virtual EPortFailure Connect() = 0;
  // Lets go of the device; Connect() may follow.
  virtual void Shut() = 0;
  // On the reader thread: one wait for the device, ended early by stop.
  virtual EReceive Receive(CReceiveRing& ring, const CStopSignal& stop) = 0;
  // How long the thread lets bytes gather after a batch.
  virtual int GatherPauseMs() const { return 0; }

  // The reader thread's first and last acts; a source that cannot begin
  // there makes the reader count as closed.
  virtual bool BeginThread() { return true; }
  virtual void EndThread() {}
  // For Close, on the owner's thread while the reader thread may still be
  // waiting (or reconnecting): ends a wait the stop signal cannot reach.
  virtual void Interrupt() {}
  // For Close once the reader thread has ended: drop modem lines, flush.
  virtual void Quiesce() {}
};

// How the receiver's line is set: parity and stop bits as in the Win32 DCB
// (0 none, 0 one stop bit).
struct SLineSettings {
  int nBaud = 4800;
  int nByteSize = 8;
  int nParity = 0;
  int nStopBits = 0;
  int nDtrMode = 0;  // 0 off, 1 on, 2 handshake, as the Win32 DCB
  int nRtsMode = 0;
  int nXonXoff = 0;
};
// What Open uses to make the source of a port, from its name and line.
using PortSourceFactory =
    std::function<std::unique_ptr<CPortSource>(const std::string& strName, const SLineSettings& line)>;

// The sources the program itself knows: a serial device by its name, and on
// Linux "gpsd" or "gpsd:HOST:PORT".
namespace tarnik::gps {
std::unique_ptr<CPortSource> MakeStandardSource(const std::string& strName, const SLineSettings& line);
}  // namespace tarnik::gps
