// Windows: COMn by number, COM1 when nothing is named; no gpsd client.
#include "tools/cli/gps_receiver.h"

namespace tarnik::cli {

std::string NumberedPortName(int port) {
  // COM10 and up exist only in the device namespace.
  return port <= 9 ? "COM" + std::to_string(port) : "\\\\.\\COM" + std::to_string(port);
}

std::optional<std::string> DefaultReceiverName() { return NumberedPortName(1); }

std::string GpsdReceiverName(const std::optional<std::string>&) {
  throw CUsageError{"--gpsd needs a gpsd client, which this build does not have (use --port or --device)"};
}

}  // namespace tarnik::cli
