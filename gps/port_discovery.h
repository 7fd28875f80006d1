// Receivers present on this machine, in the order the port numbers go to
// them.
//
// Linux: a gpsd answering on localhost, USB receivers by their stable
// names, other USB serial devices, real serial ports. TARNIK_DEVICE_ROOT
// names the device folder to look in (default /dev) and
// TARNIK_GPSD_PROBE_PORT the localhost port where gpsd is looked for
// (default 2947); tests point both elsewhere.
//
// Windows: the communications ports the system lists as present, by
// number, each named "COMn".
#pragma once

#include <string>
#include <vector>

struct SFoundPort {
  std::string strName;   // what the reader opens and [Ports] stores
  std::string strLabel;  // what the port list shows, e.g. "u-blox 7 (ttyACM0)"
};

namespace tarnik::gps {

std::vector<SFoundPort> DiscoverPorts(std::size_t nMax);

// The label of a port name, found or written by the user: on Windows the
// port's name and, where the system has one, its device's friendly name
// ("COM12 u-blox GNSS receiver").
std::string DescribePortName(const std::string& strName);

// One text for all the names of one device (a link and its target; "com12"
// and "\\.\COM12"), to tell whether two names open the same port.
std::string PortIdentity(const std::string& strName);

// The platform's own name of a port number: COMn on Windows, /dev/ttyS<n-1>
// on Linux.
std::string PlatformPortName(int nPort);

}  // namespace tarnik::gps
