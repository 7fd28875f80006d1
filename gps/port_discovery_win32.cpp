// The communications ports Windows lists as present (SERIALCOMM, which the
// serial drivers fill and Wine fills too), with the friendly names that
// SetupAPI keeps for the ports' devices.
#include "gps/port_discovery.h"

#include <windows.h>

#include <setupapi.h>

#include <algorithm>
#include <cstdlib>
#include <map>

namespace {

// The Ports device class (COM and LPT): {4D36E978-E325-11CE-BFC1-08002BE10318}.
constexpr GUID kPortsClass = {0x4d36e978, 0xe325, 0x11ce, {0xbf, 0xc1, 0x08, 0x00, 0x2b, 0xe1, 0x03, 0x18}};
constexpr DWORD kTextSize = 512;

// Changes ASCII letters alone, whatever the locale, and keeps the length, which lets FriendlyNames
// cut a suffix from the original text at a position found in the uppercase one.
std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(c >= 'a' && c <= 'z' ? c - 0x20 : c); });
  return text;
}

// "\\.\com12" and "COM12" alike: the name without the device namespace.
std::string PlainName(const std::string& strName) {
  const std::string strUpper = Upper(strName);
  return strUpper.rfind("\\\\.\\", 0) == 0 ? strUpper.substr(4) : strUpper;
}

// The number of "COMn", 0 for any other name.
long ComNumber(const std::string& strPlain) {
  // At least one digit must follow "COM", and nothing else may: "COM", "COM1A" and "LPT1" all give
  // 0.
  if (strPlain.size() < 4 || strPlain.compare(0, 3, "COM") != 0 ||
      strPlain.find_first_not_of("0123456789", 3) != std::string::npos)
    return 0;
  return std::atol(strPlain.c_str() + 3);
}

std::vector<std::string> ListedPorts() {
  std::vector<std::string> names;
  HKEY hKey = nullptr;
  // Without the key there are no ports to list, and the empty result stands for that.
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, "HARDWARE\\DEVICEMAP\\SERIALCOMM", 0, KEY_READ, &hKey) !=
      ERROR_SUCCESS)
    return names;
  for (DWORD index = 0;; ++index) {
    char szValue[kTextSize];
    // Both sizes are in-out arguments that the call overwrites with the lengths it found, so they
    // are set anew on each pass.
    DWORD dwValueSize = kTextSize;
    BYTE data[kTextSize] = {};
    // Registry text need not be stored with its terminator; the zeroed buffer with one byte held
    // back ends it in any case.
    DWORD dwDataSize = kTextSize - 1;
    DWORD dwType = 0;
    const LONG result =
        RegEnumValueA(hKey, index, szValue, &dwValueSize, nullptr, &dwType, data, &dwDataSize);
    if (result == ERROR_NO_MORE_ITEMS) break;
    if (result != ERROR_SUCCESS || dwType != REG_SZ) continue;
    const std::string strName = PlainName(reinterpret_cast<const char*>(data));
    // Filters out names that are not COM ports and keeps a port once even if two values name it.
    if (ComNumber(strName) > 0 && std::find(names.begin(), names.end(), strName) == names.end())
      names.push_back(strName);
  }
  RegCloseKey(hKey);
  // By number, since text order would put COM10 before COM9.
  std::sort(names.begin(), names.end(),
            [](const std::string& a, const std::string& b) { return ComNumber(a) < ComNumber(b); });
  return names;
}

// "u-blox GNSS receiver (COM12)" as "u-blox GNSS receiver", by port name.
std::map<std::string, std::string> FriendlyNames() {
  std::map<std::string, std::string> names;
  // On failure the map stays empty and the labels fall back to the bare port names.
  const HDEVINFO hDevices = SetupDiGetClassDevsA(&kPortsClass, nullptr, nullptr, DIGCF_PRESENT);
  if (hDevices == INVALID_HANDLE_VALUE) return names;
  SP_DEVINFO_DATA device = {};
  // SetupAPI tells the structure's version by this size and refuses the call without it.
  device.cbSize = sizeof device;
  for (DWORD index = 0; SetupDiEnumDeviceInfo(hDevices, index, &device); ++index) {
    const HKEY hKey = SetupDiOpenDevRegKey(hDevices, &device, DICS_FLAG_GLOBAL, 0, DIREG_DEV, KEY_READ);
    // This call reports failure as INVALID_HANDLE_VALUE, not as null like many functions that
    // return a key.
    if (hKey == INVALID_HANDLE_VALUE) continue;
    char szPort[kTextSize] = {};
    DWORD dwSize = kTextSize - 1;
    DWORD dwType = 0;
    const bool bNamed = RegQueryValueExA(hKey, "PortName", nullptr, &dwType, reinterpret_cast<BYTE*>(szPort),
                                         &dwSize) == ERROR_SUCCESS &&
                        dwType == REG_SZ;
    // Closed before the checks below, so that their continue leaves no key open.
    RegCloseKey(hKey);
    char szFriendly[kTextSize] = {};
    if (!bNamed ||
        !SetupDiGetDeviceRegistryPropertyA(hDevices, &device, SPDRP_FRIENDLYNAME, nullptr,
                                           reinterpret_cast<BYTE*>(szFriendly), kTextSize - 1, nullptr))
      continue;
    const std::string strPort = PlainName(szPort);
    std::string strFriendly = szFriendly;
    const std::string strSuffix = " (" + strPort + ")";
    // Label puts the port name in front, so the one at the end would show twice. "u-blox GNSS
    // receiver (COM12)" has 28 characters and loses the last 8. A text that is nothing but the
    // suffix is kept.
    if (strFriendly.size() > strSuffix.size() &&
        Upper(strFriendly.substr(strFriendly.size() - strSuffix.size())) == strSuffix)
      strFriendly.erase(strFriendly.size() - strSuffix.size());
    // A friendly name equal to the port name would give the label "COM12 COM12".
    if (!strFriendly.empty() && Upper(strFriendly) != strPort) names[strPort] = strFriendly;
  }
  SetupDiDestroyDeviceInfoList(hDevices);
  return names;
}

std::string Label(const std::string& strName, const std::map<std::string, std::string>& friendly) {
  const std::string strPlain = PlainName(strName);
  // Names that are no COM port come back exactly as written, case included. LPT entries, which the
  // device class also holds, are thus never looked up.
  if (ComNumber(strPlain) == 0) return strName;
  const auto it = friendly.find(strPlain);
  return it == friendly.end() ? strPlain : strPlain + " " + it->second;
}

}  // namespace

// Works on the text alone, so it also answers for a port that is not present.
std::string tarnik::gps::PortIdentity(const std::string& strName) { return PlainName(strName); }

std::string tarnik::gps::DescribePortName(const std::string& strName) {
  // Walks the device list on every call; DiscoverPorts fetches the map once and shares it among
  // its labels.
  return Label(strName, FriendlyNames());
}

std::vector<SFoundPort> tarnik::gps::DiscoverPorts(std::size_t nMax) {
  std::vector<SFoundPort> found;
  const std::vector<std::string> listed = ListedPorts();
  if (listed.empty()) return found;
  const std::map<std::string, std::string> friendly = FriendlyNames();
  for (const std::string& strName : listed) {
    // The list is sorted, so a small nMax keeps the lowest port numbers, and 0 gives an empty
    // result.
    if (found.size() == nMax) break;
    found.push_back({strName, Label(strName, friendly)});
  }
  return found;
}

std::string tarnik::gps::PlatformPortName(int nPort) { return "COM" + std::to_string(nPort); }
