/*
 * Blocks without a timeout on the source's descriptor and the stop signal together; when both are
 * ready, stop wins and Service() is not called.
 */
#include "gps/polled_source_posix.h"

#include <cerrno>

EReceive CPolledSource::Receive(CReceiveRing& ring, const CStopSignal& stop) {
  pollfd fds[2] = {{Descriptor(), Events(), 0}, {stop.Native(), POLLIN, 0}};
  if (poll(fds, 2, -1) < 0) return errno == EINTR ? EReceive::Idle : EReceive::Failed;
  if (fds[1].revents != 0) return EReceive::Stopped;
  if (fds[0].revents == 0) return EReceive::Idle;
  return Service(fds[0].revents, ring) ? EReceive::Stored : EReceive::Lost;
}
