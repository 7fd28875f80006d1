#include "wsjtx/wsjtx_messages.h"

namespace tarnik::wsjtx {

namespace {

constexpr std::uint32_t kNullText = 0xffffffff;
constexpr std::uint32_t kOldestSchema = 2;
constexpr std::uint32_t kNewestSchema = 3;

// A cursor over the datagram; once a read runs past its end every later
// read fails too, so a parse checks once at the end of what it needs.
class CReader {
public:
  explicit CReader(std::string_view data) : m_Data(data) {}

  std::uint32_t U32() {
    std::uint32_t value = 0;
    for (const char byte : TakeView(4)) value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
  }
  void Skip(std::size_t count) { TakeView(count); }
  std::string Text() {
    const std::uint32_t length = U32();
    if (length == kNullText) return {};
    return std::string(TakeView(length));
  }
  bool Good() const { return m_bGood; }

private:
  std::string_view TakeView(std::size_t count) {
    if (!m_bGood || count > m_Data.size() - m_nAt) {
      m_bGood = false;
      return {};
    }
    const std::string_view bytes = m_Data.substr(m_nAt, count);
    m_nAt += count;
    return bytes;
  }

  std::string_view m_Data;
  std::size_t m_nAt = 0;
  bool m_bGood = true;
};

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void PutText(std::vector<std::uint8_t>& out, std::string_view text) {
  PutU32(out, static_cast<std::uint32_t>(text.size()));
  out.insert(out.end(), text.begin(), text.end());
}

std::vector<std::uint8_t> Header(EMessageType type, std::string_view id) {
  std::vector<std::uint8_t> out;
  PutU32(out, kMagic);
  PutU32(out, kSchema);
  PutU32(out, static_cast<std::uint32_t>(type));
  PutText(out, id);
  return out;
}

}  // namespace

std::optional<SHeard> ReadDatagram(std::string_view datagram) {
  CReader reader(datagram);
  if (reader.U32() != kMagic) return std::nullopt;
  const std::uint32_t schema = reader.U32();
  if (schema < kOldestSchema || schema > kNewestSchema) return std::nullopt;
  const std::uint32_t type = reader.U32();
  SHeard heard{EMessageType::Heartbeat, reader.Text(), {}};
  if (type == static_cast<std::uint32_t>(EMessageType::Heartbeat)) {
    heard.type = EMessageType::Heartbeat;
    // Maximum schema, version, revision: only their presence is checked.
    reader.U32();
    reader.Text();
    reader.Text();
  } else if (type == static_cast<std::uint32_t>(EMessageType::Status)) {
    heard.type = EMessageType::Status;
    reader.Skip(8);                                      // dial frequency
    for (int text = 0; text < 4; ++text) reader.Text();  // mode, DX call, report, Tx mode
    reader.Skip(3);                                      // Tx enabled, transmitting, decoding
    reader.Skip(8);                                      // Rx and Tx audio offsets
    reader.Text();                                       // DE call
    heard.strDeGrid = reader.Text();
  } else {
    return std::nullopt;
  }
  if (!reader.Good() || heard.strId.empty()) return std::nullopt;
  return heard;
}

std::vector<std::uint8_t> EncodeLocation(std::string_view id, std::string_view locator) {
  std::vector<std::uint8_t> out = Header(EMessageType::Location, id);
  PutText(out, locator);
  return out;
}

}  // namespace tarnik::wsjtx
