// Which WSJT-X instances get My QTH's grid, and when: each instance as it
// first appears (or comes back from another port: restarted), every instance
// when the grid changes, and an instance whose Status shows a new DE grid
// other than ours (restarted, or retyped by hand). No socket here: the owner
// sends what it is handed and passes in what it hears.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnik::wsjtx {

// An IPv4 address and port, both in host order.
struct SEndpoint {
  std::uint32_t nAddress = 0;
  std::uint16_t nPort = 0;
  bool operator==(const SEndpoint& other) const { return nAddress == other.nAddress && nPort == other.nPort; }
  bool operator!=(const SEndpoint& other) const { return !(*this == other); }
};

// "a.b.c.d:port".
std::string EndpointText(const SEndpoint& endpoint);
// "ADDR[:PORT]" with a dotted IPv4 address; nothing when it is not one.
std::optional<SEndpoint> ReadEndpoint(std::string_view text, std::uint16_t defaultPort);
bool IsMulticast(const SEndpoint& endpoint);

struct SSend {
  SEndpoint to;
  std::string strId;
  std::string strGrid;
  std::vector<std::uint8_t> datagram;
};

// An instance's Status answered with our grid.
struct STaken {
  std::string strId;
  std::string strGrid;
};

struct SHeardResult {
  std::vector<SSend> sends;
  std::optional<STaken> taken;  // once per instance and grid
};

class CGridSender {
public:
  // More ids than this are not followed, so a flood of made-up ones costs nothing.
  static constexpr std::size_t kMaxInstances = 16;

  // The grid to hand over, empty for none.
  std::vector<SSend> SetGrid(std::string_view grid);
  SHeardResult Hear(std::string_view datagram, const SEndpoint& from);

private:
  struct SInstance {
    std::string strId;
    SEndpoint endpoint;
    std::string strLastDeGrid;  // as its last Status gave it
    bool bTakenTold = false;
  };
  SSend SendTo(SInstance& instance) const;

  std::vector<SInstance> m_Instances;
  std::string m_strGrid;
};

}  // namespace tarnik::wsjtx
