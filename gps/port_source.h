// Where a POSIX reader's bytes come from: a terminal device, gpsd, or a fake
// that tests and fuzzers hand in. The reader's thread polls Descriptor()
// together with its wake-up descriptor and calls Service() when it fires.
#pragma once

#include "gps/port_failure.h"
#include "gps/receive_ring.h"

#include <functional>
#include <memory>
#include <string>

#include <poll.h>

class CPortSource
{
public:
    virtual ~CPortSource() = default;

    // Opens, or reopens after Shut(): what the first open and every attempt
    // to get a lost device back do. Must not block for long.
    virtual EPortFailure Connect() = 0;
    // Lets go of the device; Connect() may follow.
    virtual void Shut() = 0;
    // -1 while there is nothing to wait on (poll ignores it).
    virtual int Descriptor() const = 0;
    virtual short Events() const { return POLLIN; }
    // Handles what poll reported; false when the device or connection is lost.
    virtual bool Service(short nRevents, CReceiveRing& ring) = 0;
    // How long the thread lets bytes gather after a batch.
    virtual int GatherPauseMs() const { return 0; }
    // Called on the owner's thread before each byte is handed out.
    virtual void BeforeReadByte(CReceiveRing&) {}
    // For Close: drop modem lines, flush.
    virtual void Quiesce() {}
};

// What Open uses to make the source of a port: given the port's name as
// the owner mapped it, and the line settings.
struct SLineSettings {
    int nBaud = 4800;
    int nByteSize = 8;
    int nParity = 0;
    int nStopBits = 0;
    int nDtrMode = 0;
    int nRtsMode = 0;
    int nXonXoff = 0;
};
using PortSourceFactory =
    std::function<std::unique_ptr<CPortSource>(const std::string& strName, const SLineSettings& line)>;

// The sources the program itself knows: "gpsd", "gpsd:HOST:PORT" or a
// terminal device's path.
std::unique_ptr<CPortSource> MakeStandardSource(const std::string& strName, const SLineSettings& line);
