/*
 * Turns the source options into the name the reader opens. At most one option may be given, and
 * with none the platform's default is looked up. Each name passes through Named, which marks gpsd
 * sources.
 */
#include "tools/cli/gps_receiver.h"

#include <cstdlib>
#include <utility>

namespace tarnik::cli {

namespace {

constexpr int kHighestPort = 255;

// Judges by the name alone, so --device gpsd:HOST counts as gpsd too. The test must precede the
// move.
SReceiverChoice Named(std::string name) {
  const bool gpsd = name == "gpsd" || name.rfind("gpsd:", 0) == 0;
  return SReceiverChoice{std::move(name), gpsd};
}

int ReadPortNumber(const std::string& text) {
  char* end = nullptr;
  const long number = std::strtol(text.c_str(), &end, 10);
  // Trailing text fails on *end; numbers too big for long are clamped by strtol and fail the range
  // check.
  if (text.empty() || *end != '\0' || text[0] == '+' || text[0] == '-' || number < 1 || number > kHighestPort)
    throw CUsageError{"--port must be a number from 1 to " + std::to_string(kHighestPort) + ", not '" + text +
                      "'"};
  return static_cast<int>(number);
}

}  // namespace

std::optional<SReceiverChoice> ChooseReceiver(const CCommandArgs& args) {
  const int sources = args.Has("--port") + args.Has("--device") + args.Has("--gpsd");
  if (sources > 1) throw CUsageError{"give only one of --port, --device and --gpsd"};
  if (args.Has("--port")) return Named(NumberedPortName(ReadPortNumber(*args.Value("--port"))));
  if (args.Has("--device")) return Named(*args.Value("--device"));
  if (args.Has("--gpsd")) {
    const std::optional<std::string> where = args.Value("--gpsd");
    // A bare --gpsd has no value and passes; only an empty one is refused.
    if (where && where->empty()) throw CUsageError{"--gpsd=HOST[:PORT] needs a host"};
    return Named(GpsdReceiverName(where));
  }
  std::optional<std::string> found = DefaultReceiverName();
  if (!found) return std::nullopt;
  return Named(std::move(*found));
}

}  // namespace tarnik::cli
