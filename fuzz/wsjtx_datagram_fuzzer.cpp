// Datagrams heard on WSJT-X's port, as the grid sender takes them: each
// input is a run of datagrams (a length byte, then the bytes) from senders
// the length byte's top bit chooses. Whatever arrives, a datagram is read
// within its own bytes, and a Location only ever goes to an instance that
// was heard, carrying the grid we hold.
#include "wsjtx/grid_sender.h"
#include "wsjtx/wsjtx_messages.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "broken invariant: %s\n", what);
  std::abort();
}

constexpr tarnik::wsjtx::SEndpoint kSenders[] = {{0x7f000001, 40001}, {0x7f000001, 40002}};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace tarnik::wsjtx;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  CGridSender sender;
  sender.SetGrid("KO85US");
  std::size_t at = 0;
  while (at < input.size()) {
    const auto head = static_cast<std::uint8_t>(input[at++]);
    const std::string_view datagram = input.substr(at, head & 0x7f);
    at += datagram.size();
    const SEndpoint& from = kSenders[head >> 7];

    const std::optional<SHeard> heard = ReadDatagram(datagram);
    if (heard) {
      Require(!heard->strId.empty(), "an instance without an id");
      Require(heard->strId.size() + heard->strDeGrid.size() <= datagram.size(), "text beyond the datagram");
    }
    const SHeardResult result = sender.Hear(datagram, from);
    Require(result.sends.empty() || heard, "a send for a datagram that did not read");
    for (const SSend& send : result.sends) {
      Require(send.to == from, "a send to an instance not heard");
      Require(send.strGrid == "KO85US", "a grid we do not hold");
      Require(send.datagram == EncodeLocation(send.strId, "KO85US"), "a Location not as encoded");
    }
    if (result.taken) Require(heard && heard->type == EMessageType::Status, "taken without a Status");
  }
  return 0;
}
