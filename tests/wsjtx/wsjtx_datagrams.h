// Datagrams as WSJT-X writes them, built field by field for the tests.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tarnik::wsjtx::test {

// Each method appends one field and returns the builder, so the order of the calls is the order of
// the bytes.
class CDatagram {
public:
  CDatagram& U32(std::uint32_t value) {
    // Highest byte first: 0xadbccbda becomes ad bc cb da.
    for (int shift = 24; shift >= 0; shift -= 8) m_strBytes += static_cast<char>(value >> shift & 0xff);
    return *this;
  }
  CDatagram& U64(std::uint64_t value) {
    // The high half goes first: 14074000 is written as 00000000 00d6c090.
    return U32(static_cast<std::uint32_t>(value >> 32)).U32(value & 0xffffffff);
  }
  CDatagram& Byte(std::uint8_t value) {
    m_strBytes += static_cast<char>(value);
    return *this;
  }
  CDatagram& Text(std::string_view text) {
    // The length counts bytes and no terminator follows. An empty text is four zero bytes, unlike
    // a null one, whose length is 0xffffffff.
    U32(static_cast<std::uint32_t>(text.size()));
    m_strBytes.append(text);
    return *this;
  }
  const std::string& Bytes() const { return m_strBytes; }

private:
  std::string m_strBytes;
};

// Takes 16 bytes plus the id. The builder is returned so that callers can append a body.
inline CDatagram Header(std::uint32_t type, std::string_view id, std::uint32_t schema = 3) {
  return CDatagram().U32(0xadbccbda).U32(schema).U32(type).Text(id);
}

// The schema argument changes the header only, and the 3 in the body stays.
inline std::string Heartbeat(std::string_view id, std::uint32_t schema = 3) {
  return Header(0, id, schema).U32(3).Text("2.6.1").Text("").Bytes();
}

// A Status of WSJT-X 2.6 with everything after the DE grid as it sends it.
inline std::string Status(std::string_view id, std::string_view deGrid, std::uint32_t schema = 3) {
  return Header(1, id, schema)
      .U64(14074000)
      .Text("FT8")
      .Text("")
      .Text("")
      .Text("FT8")
      .Byte(0)
      .Byte(0)
      .Byte(0)
      .U32(1500)
      .U32(1500)
      .Text("R1ABC")
      .Text(deGrid)
      .Text("")
      .Byte(0)
      .Text("")
      .Byte(0)
      .Byte(0)
      .U32(20)
      .U32(15)
      .Text("Default")
      .Text("")
      .Bytes();
}

}  // namespace tarnik::wsjtx::test
