// A POSIX source with one descriptor: Receive() polls it together with the
// stop signal and hands what poll reported to Service().
#pragma once

#include "gps/port_source.h"

#include <poll.h>

class CPolledSource : public CPortSource {
public:
  EReceive Receive(CReceiveRing& ring, const CStopSignal& stop) final;

  // -1 while there is nothing to wait on (poll ignores it).
  virtual int Descriptor() const = 0;
  virtual short Events() const { return POLLIN; }
  // Handles what poll reported; false when the device or connection is lost.
  virtual bool Service(short nRevents, CReceiveRing& ring) = 0;
};
