// WSJT-X's UDP messages, as far as handing it a grid takes: Location out,
// Heartbeat and Status in. Qt's QDataStream layout, big-endian; every length
// is checked against the datagram, and whatever does not parse is nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnik::wsjtx {

inline constexpr std::uint32_t kMagic = 0xadbccbda;
// The schema we write; 2 and 3 are read.
inline constexpr std::uint32_t kSchema = 2;

enum class EMessageType : std::uint32_t {
  Heartbeat = 0,
  Status = 1,
  Close = 6,
  Location = 11,
};

// What a datagram from WSJT-X tells us; nothing for anything else.
struct SHeard {
  EMessageType type;
  std::string strId;      // the instance's id (its rig name, "WSJT-X" by default)
  std::string strDeGrid;  // Status only: the grid it now sends
};

std::optional<SHeard> ReadDatagram(std::string_view datagram);

std::vector<std::uint8_t> EncodeLocation(std::string_view id, std::string_view locator);

}  // namespace tarnik::wsjtx
