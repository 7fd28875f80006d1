// Looking for receivers under the device folder.
#include "gps/port_discovery.h"

#include "gps/gpsd_source.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include <fcntl.h>
#include <linux/serial.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The caller waits inside DiscoverPorts for the probe, so this bounds what looking for gpsd adds
// to a port scan.
constexpr int kGpsdProbeWaitMs = 200;

std::string DeviceRoot() {
  // An empty variable counts as unset; otherwise every path below would be built from an empty
  // root.
  const char* pszRoot = std::getenv("TARNIK_DEVICE_ROOT");
  return pszRoot != nullptr && *pszRoot != '\0' ? pszRoot : "/dev";
}

int GpsdProbePort() {
  const char* pszPort = std::getenv("TARNIK_GPSD_PROBE_PORT");
  const int nPort = pszPort != nullptr ? std::atoi(pszPort) : 0;
  // atoi gives 0 for text without a leading number, so unset, "abc", "-1" and "70000" all end at
  // the default port.
  return nPort > 0 && nPort < 65536 ? nPort : CGpsdSource::kDefaultPort;
}

// Falls back to the path as given when it cannot be resolved, so a name whose device is unplugged
// still has an identity to compare. The error_code overload keeps a missing file from throwing.
std::string Canonical(const fs::path& path) {
  std::error_code error;
  const fs::path resolved = fs::canonical(path, error);
  return error ? path.string() : resolved.string();
}

// "ttyACM10" after "ttyACM9": by prefix, then by the number at the end.
bool NaturalLess(const std::string& a, const std::string& b) {
  const auto split = [](const std::string& s) {
    std::size_t n = s.size();
    while (n > 0 && s[n - 1] >= '0' && s[n - 1] <= '9') --n;
    // A name without digits at the end gets -1 and sorts before number 0 of the same prefix.
    // "ttyACM10" becomes ("ttyACM", 10), after ("ttyACM", 9), where plain text order would put it
    // first.
    return std::make_pair(s.substr(0, n), n < s.size() ? std::atol(s.c_str() + n) : -1L);
  };
  return split(a) < split(b);
}

std::vector<fs::path> Entries(const fs::path& folder, const std::string& strPrefix) {
  std::vector<fs::path> paths;
  std::error_code error;
  // A folder that does not exist gives an empty list, and an error midway keeps the entries read
  // so far.
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string strName = it->path().filename().string();
    if (strName.rfind(strPrefix, 0) == 0) paths.push_back(it->path());
  }
  // Directory order is unspecified; sorting keeps the port numbers the same from one scan to the
  // next.
  std::sort(paths.begin(), paths.end(), [](const fs::path& a, const fs::path& b) {
    return NaturalLess(a.filename().string(), b.filename().string());
  });
  return paths;
}

// A by-id name such as "usb-u-blox_AG_u-blox_7-if00" as a reader would say it.
std::string ProductOfById(std::string strName) {
  for (const char* pszPrefix : {"usb-", "pci-", "platform-"}) {
    if (strName.rfind(pszPrefix, 0) == 0) {
      strName.erase(0, std::char_traits<char>::length(pszPrefix));
      break;
    }
  }
  // Cuts from the last "-port" or "-if" to the end: "usb-A_B-if00-port0" has become
  // "A_B-if00-port0" here, then "A_B-if00", then "A_B", and reads "A B" at the end.
  for (const char* pszSuffix : {"-port", "-if"}) {
    const std::size_t nAt = strName.rfind(pszSuffix);
    if (nAt != std::string::npos && nAt > 0) strName.erase(nAt);
  }
  std::replace(strName.begin(), strName.end(), '_', ' ');
  return strName;
}

// Serial ports that the kernel sets up without hardware behind them report
// the type unknown.
bool IsRealSerialPort(const fs::path& path) {
  std::ifstream type("/sys/class/tty/" + path.filename().string() + "/type");
  int nType = -1;
  // The type file describes this machine's own ttys, so it is consulted only for the real /dev;
  // under another root a like-named entry would get the wrong answer.
  if (DeviceRoot() == "/dev" && type >> nType) return nType != PORT_UNKNOWN;
  // O_NONBLOCK keeps the open from waiting for a carrier, and O_NOCTTY keeps the port from
  // becoming the controlling terminal.
  const int hPort = open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (hPort < 0) return false;
  serial_struct info{};
  const bool bReal = ioctl(hPort, TIOCGSERIAL, &info) == 0 && info.type != PORT_UNKNOWN;
  close(hPort);
  return bReal;
}

}  // namespace

std::string tarnik::gps::PortIdentity(const std::string& strName) { return Canonical(strName); }

std::string tarnik::gps::DescribePortName(const std::string& strName) {
  if (CGpsdSource::NamesGpsd(strName)) return "gpsd";
  const fs::path path(strName);
  if (path.parent_path().filename() == "by-id") {
    // The link names the kernel's device ("../../ttyACM0"), whatever that is.
    std::error_code error;
    const fs::path target = fs::read_symlink(path, error);
    // If the entry is no readable link, its resolved path supplies the name in brackets.
    const std::string strDevice = (error ? fs::path(Canonical(path)) : target).filename().string();
    return ProductOfById(path.filename().string()) + " (" + strDevice + ")";
  }
  // A device of the device folder by its short name, anything else in full.
  return path.parent_path() == fs::path(DeviceRoot()) ? path.filename().string() : strName;
}

std::vector<SFoundPort> tarnik::gps::DiscoverPorts(std::size_t nMax) {
  std::vector<SFoundPort> found;
  const auto add = [&](const std::string& strName) {
    if (found.size() < nMax) found.push_back({strName, tarnik::gps::DescribePortName(strName)});
  };

  const int nGpsdPort = GpsdProbePort();
  if (tarnik::gps::GpsdAnswers(nGpsdPort, kGpsdProbeWaitMs))
    add(nGpsdPort == CGpsdSource::kDefaultPort ? "gpsd" : "gpsd:localhost:" + std::to_string(nGpsdPort));

  const fs::path root(DeviceRoot());
  // Holds resolved device paths, so a receiver listed by its by-id link is not listed again as
  // ttyACM0 or ttyUSB0. The by-id pass must therefore come first.
  std::set<std::string> covered;
  for (const fs::path& link : Entries(root / "serial" / "by-id", "")) {
    const std::string strTarget = Canonical(link);
    if (covered.insert(strTarget).second) add(link.string());
  }
  for (const char* pszKind : {"ttyACM", "ttyUSB"}) {
    for (const fs::path& device : Entries(root, pszKind)) {
      if (covered.insert(Canonical(device)).second) add(device.string());
    }
  }
  for (const fs::path& device : Entries(root, "ttyS")) {
    // The cheap tests stand before IsRealSerialPort, which may open the device: a covered port, or
    // one beyond nMax, is left untouched.
    if (covered.count(Canonical(device)) == 0 && found.size() < nMax && IsRealSerialPort(device))
      add(device.string());
  }
  return found;
}

std::string tarnik::gps::PlatformPortName(int nPort) { return "/dev/ttyS" + std::to_string(nPort - 1); }
