/*
 * Checks the encoder and the reader of WSJT-X messages against datagrams assembled by the test's
 * own builder. EncodeLocation has to match the builder byte for byte. ReadDatagram has to return
 * the id and grid of well-formed Heartbeat and Status messages, and an empty optional for damaged
 * or unsupported ones.
 */
#include "wsjtx/wsjtx_messages.h"

#include "wsjtx_datagrams.h"

#include <gtest/gtest.h>

namespace tarnik::wsjtx {
namespace {

using test::CDatagram;
using test::Header;
using test::Heartbeat;
using test::Status;

TEST(WsjtxMessages, LocationIsWrittenAsWsjtxReadsIt) {
  const std::vector<std::uint8_t> bytes = EncodeLocation("WSJT-X", "KO85us");
  // The grid is expected exactly as given, with its lower-case letters kept.
  const std::string expected = Header(11, "WSJT-X", kSchema).Text("KO85us").Bytes();
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), expected);
}

TEST(WsjtxMessages, HeartbeatAndStatusOfBothSchemasAreRead) {
  for (const std::uint32_t schema : {2u, 3u}) {
    const std::optional<SHeard> beat = ReadDatagram(Heartbeat("rig", schema));
    ASSERT_TRUE(beat) << schema;
    EXPECT_EQ(beat->type, EMessageType::Heartbeat);
    EXPECT_EQ(beat->strId, "rig");
    const std::optional<SHeard> status = ReadDatagram(Status("rig", "KO85", schema));
    ASSERT_TRUE(status) << schema;
    EXPECT_EQ(status->type, EMessageType::Status);
    EXPECT_EQ(status->strDeGrid, "KO85");
  }
  // A null text (length 0xffffffff) reads as empty, not as four gigabytes.
  const std::string nullGrid = Header(1, "rig")
                                   .U64(0)
                                   .Text("")
                                   .Text("")
                                   .Text("")
                                   .Text("")
                                   .Byte(0)
                                   .Byte(0)
                                   .Byte(0)
                                   .U32(0)
                                   .U32(0)
                                   .Text("")
                                   .U32(0xffffffff)
                                   .Bytes();
  // The datagram ends right after the grid's length, so this also shows that a Status is read
  // without the fields that follow the DE grid.
  ASSERT_TRUE(ReadDatagram(nullGrid));
  EXPECT_EQ(ReadDatagram(nullGrid)->strDeGrid, "");
}

TEST(WsjtxMessages, MalformedDatagramsAreNothing) {
  const std::string status = Status("rig", "KO85");
  // In this Status the type ends at byte 12, the id's length at 16 and the id at 19. A cut at 10
  // thus falls in the type, one at 14 in the id's length, and one at 60 just before the text
  // "R1ABC". The huge id length tests the bounds check: in 32 bits, offset 16 plus 0xfffffff0
  // would wrap to 0. The 64 zeros after type 2 would be enough for a Status body, so only the type
  // can be the reason to refuse it.
  const struct {
    const char* name;
    // A std::string, because the datagrams contain zero bytes that would end a C string.
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"short header", status.substr(0, 10)},
      {"cut inside the id", status.substr(0, 14)},
      {"cut before the DE grid", status.substr(0, 60)},
      {"wrong magic", CDatagram().U32(0xadbccbdb).Bytes() + status.substr(4)},
      {"schema 1", Status("rig", "KO85", 1)},
      {"schema 4", Status("rig", "KO85", 4)},
      {"huge id length", Header(1, "").Bytes().substr(0, 12) + CDatagram().U32(0xfffffff0).Bytes() + "rig"},
      {"huge grid length", Header(1, "rig")
                                   .U64(0)
                                   .Text("")
                                   .Text("")
                                   .Text("")
                                   .Text("")
                                   .Byte(0)
                                   .Byte(0)
                                   .Byte(0)
                                   .U32(0)
                                   .U32(0)
                                   .Text("")
                                   .U32(0x7fffffff)
                                   .Bytes() +
                               "KO85"},
      {"empty id", Status("", "KO85")},
      {"another type", Header(2, "rig").Bytes() + std::string(64, '\0')},
      {"a Location", Header(11, "rig").Text("KO85").Bytes()},
  };
  for (const auto& c : cases) EXPECT_FALSE(ReadDatagram(c.bytes)) << c.name;
}

}  // namespace
}  // namespace tarnik::wsjtx
