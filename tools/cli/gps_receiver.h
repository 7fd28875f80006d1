// Which receiver gps reads: the reader's name for --port, --device, --gpsd
// or the platform's default.
#pragma once

#include "tools/cli/cli_command.h"

#include <optional>
#include <string>

namespace tarnik::cli {

struct SReceiverChoice {
  std::string m_strName;  // what the reader opens: a device or "gpsd[:HOST[:PORT]]"
  bool m_bGpsd = false;
};

// Throws CUsageError for more than one source or a bad port number; nothing
// when no source was given and none is found.
std::optional<SReceiverChoice> ChooseReceiver(const CCommandArgs& args);

// What each platform supplies.
std::string NumberedPortName(int port);
std::optional<std::string> DefaultReceiverName();
std::string GpsdReceiverName(const std::optional<std::string>& hostAndPort);

}  // namespace tarnik::cli
