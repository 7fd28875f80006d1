/*
 * Works out which instances are owed the grid and builds their datagrams. Hear parses a datagram,
 * finds or adds its instance in m_Instances and marks it due when the id is new, the endpoint
 * moved or the reported grid changed. SetGrid walks the same list when our own grid changes, and
 * both build the result through SendTo. Both also reset bTakenTold, which holds back repeated
 * taken reports. The free functions turn endpoints into text and back.
 */
#include "wsjtx/grid_sender.h"

#include "wsjtx/wsjtx_messages.h"

#include <algorithm>
#include <cctype>

namespace tarnik::wsjtx {

namespace {

constexpr int kOctets = 4;
constexpr unsigned kMulticastFirst = 224;
constexpr unsigned kMulticastLast = 239;

// Ignores case, so JO90xa matches jo90XA. The casts are needed because toupper is undefined for a
// negative char.
bool SameGrid(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
         });
}

// A decimal number of at most `digits` digits and no sign; -1 otherwise.
long ReadNumber(std::string_view text, std::size_t digits) {
  // The length cap also rules out overflow: callers allow at most 5 digits, so 99999 is the
  // largest result.
  if (text.empty() || text.size() > digits) return -1;
  long value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

std::string EndpointText(const SEndpoint& endpoint) {
  std::string text;
  for (int shift = 24; shift >= 0; shift -= 8) {
    // The shift binds tighter than the mask: 0x7f000001 gives 127, 0, 0 and 1 in turn.
    text += std::to_string(endpoint.nAddress >> shift & 0xff);
    text += shift ? '.' : ':';
  }
  return text + std::to_string(endpoint.nPort);
}

std::optional<SEndpoint> ReadEndpoint(std::string_view text, std::uint16_t defaultPort) {
  SEndpoint endpoint{0, defaultPort};
  const std::size_t colon = text.find(':');
  if (colon != std::string_view::npos) {
    const long port = ReadNumber(text.substr(colon + 1), 5);
    if (port < 1 || port > 65535) return std::nullopt;
    endpoint.nPort = static_cast<std::uint16_t>(port);
    text = text.substr(0, colon);
  }
  for (int octet = 0; octet < kOctets; ++octet) {
    const bool last = octet + 1 == kOctets;
    // The last octet takes all the text left, so 1.2.3.4.5 leaves 4.5 here, whose dot ReadNumber
    // refuses.
    const std::size_t dot = last ? text.size() : text.find('.');
    if (dot == std::string_view::npos) return std::nullopt;
    const long value = ReadNumber(text.substr(0, dot), 3);
    if (value < 0 || value > 255) return std::nullopt;
    endpoint.nAddress = endpoint.nAddress << 8 | static_cast<std::uint32_t>(value);
    if (!last) text = text.substr(dot + 1);
  }
  return endpoint;
}

bool IsMulticast(const SEndpoint& endpoint) {
  const unsigned first = endpoint.nAddress >> 24;
  return first >= kMulticastFirst && first <= kMulticastLast;
}

std::vector<SSend> CGridSender::SetGrid(std::string_view grid) {
  // Compared exactly, unlike SameGrid, so a change of case alone is sent out again.
  if (grid == m_strGrid) return {};
  m_strGrid = std::string(grid);
  std::vector<SSend> sends;
  for (SInstance& instance : m_Instances) {
    instance.bTakenTold = false;
    if (!m_strGrid.empty()) sends.push_back(SendTo(instance));
  }
  return sends;
}

SHeardResult CGridSender::Hear(std::string_view datagram, const SEndpoint& from) {
  SHeardResult result;
  const std::optional<SHeard> heard = ReadDatagram(datagram);
  if (!heard) return result;
  auto instance = std::find_if(m_Instances.begin(), m_Instances.end(),
                               [&](const SInstance& known) { return known.strId == heard->strId; });
  bool due = false;
  if (instance == m_Instances.end()) {
    // A full list turns away new ids only; known instances are still followed.
    if (m_Instances.size() >= kMaxInstances) return result;
    instance = m_Instances.insert(m_Instances.end(), SInstance{heard->strId, from, {}, false});
    due = true;
  } else if (instance->endpoint != from) {
    // Another port: the instance was started again.
    *instance = SInstance{heard->strId, from, {}, false};
    due = true;
  }
  if (heard->type == EMessageType::Status) {
    const std::string& deGrid = heard->strDeGrid;
    if (!m_strGrid.empty() && SameGrid(deGrid, m_strGrid)) {
      if (!instance->bTakenTold) result.taken = STaken{instance->strId, deGrid};
      instance->bTakenTold = true;
    } else if (!SameGrid(deGrid, instance->strLastDeGrid)) {
      // A foreign grid is answered once: with ours JO90, a first Status of KO00 makes a send due,
      // and repeats of KO00 match strLastDeGrid and do not.
      due = true;
      instance->bTakenTold = false;
    }
    instance->strLastDeGrid = deGrid;
  }
  if (due && !m_strGrid.empty()) result.sends.push_back(SendTo(*instance));
  return result;
}

SSend CGridSender::SendTo(SInstance& instance) const {
  return SSend{instance.endpoint, instance.strId, m_strGrid, EncodeLocation(instance.strId, m_strGrid)};
}

}  // namespace tarnik::wsjtx
