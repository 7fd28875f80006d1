// Windows: port numbers go to the ports present, in the order the dialog's
// list gives them when the profile names none; COMn past them, and COM1 when
// nothing is named or found. No gpsd client.
#include "tools/cli/gps_receiver.h"

#include "gps/port_discovery.h"

namespace tarnik::cli {

std::string NumberedPortName(int port) {
  const std::vector<SFoundPort> found = tarnik::gps::DiscoverPorts(static_cast<std::size_t>(port));
  if (found.size() >= static_cast<std::size_t>(port))
    return found[static_cast<std::size_t>(port) - 1].strName;
  return "COM" + std::to_string(port);
}

std::optional<std::string> DefaultReceiverName() {
  const std::vector<SFoundPort> found = tarnik::gps::DiscoverPorts(1);
  return found.empty() ? std::string("COM1") : found.front().strName;
}

std::string GpsdReceiverName(const std::optional<std::string>&) {
  throw CUsageError{"--gpsd needs a gpsd client, which this build does not have (use --port or --device)"};
}

}  // namespace tarnik::cli
