// Linux: port numbers go to the receivers found, in the order the dialog's
// list gives them when the profile names none.
#include "tools/cli/gps_receiver.h"

#include "gps/port_discovery.h"

namespace tarnik::cli {

std::string NumberedPortName(int port) {
  const std::vector<SFoundPort> found = tarnik::gps::DiscoverPorts(static_cast<std::size_t>(port));
  if (found.size() >= static_cast<std::size_t>(port))
    return found[static_cast<std::size_t>(port) - 1].strName;
  return "/dev/ttyS" + std::to_string(port - 1);
}

std::optional<std::string> DefaultReceiverName() {
  const std::vector<SFoundPort> found = tarnik::gps::DiscoverPorts(1);
  if (found.empty()) return std::nullopt;
  return found.front().strName;
}

std::string GpsdReceiverName(const std::optional<std::string>& hostAndPort) {
  return hostAndPort ? "gpsd:" + *hostAndPort : "gpsd";
}

}  // namespace tarnik::cli
