// Receivers present on this Linux machine, in the order the port numbers go
// to them: a gpsd answering on localhost, USB receivers by their stable
// names, other USB serial devices, real serial ports.
//
// TARNIK_DEVICE_ROOT names the device folder to look in (default /dev) and
// TARNIK_GPSD_PROBE_PORT the localhost port where gpsd is looked for
// (default 2947); tests point both elsewhere.
#pragma once

#include <string>
#include <vector>

struct SFoundPort {
  std::string strName;   // what the reader opens and [Ports] stores
  std::string strLabel;  // what the port list shows, e.g. "u-blox 7 (ttyACM0)"
};

namespace tarnik::gps {
std::vector<SFoundPort> DiscoverPorts(std::size_t nMax);
}  // namespace tarnik::gps

// The label of a port name, found or written by the user.
namespace tarnik::gps {
std::string DescribePortName(const std::string& strName);
}  // namespace tarnik::gps
