#include "wsjtx/grid_sender.h"

#include "wsjtx_datagrams.h"
#include "wsjtx/wsjtx_messages.h"

#include <gtest/gtest.h>

namespace tarnik::wsjtx {
namespace {

using test::Heartbeat;
using test::Status;

const SEndpoint kFirst{0x7f000001, 40001};
const SEndpoint kRestarted{0x7f000001, 40002};

std::string Sent(const SSend& send) { return std::string(send.datagram.begin(), send.datagram.end()); }

TEST(GridSender, EndpointsAreReadStrictly) {
  const struct {
    const char* text;
    std::optional<SEndpoint> expected;
  } cases[] = {
      {"127.0.0.1", SEndpoint{0x7f000001, 2237}},
      {"224.0.0.1:2238", SEndpoint{0xe0000001, 2238}},
      {"239.255.0.1:65535", SEndpoint{0xefff0001, 65535}},
      {"127.0.0.1:0", std::nullopt},
      {"127.0.0.1:65536", std::nullopt},
      {"127.0.0.1:", std::nullopt},
      {"127.0.0", std::nullopt},
      {"127.0.0.1.5", std::nullopt},
      {"256.0.0.1", std::nullopt},
      {"localhost", std::nullopt},
      {"", std::nullopt},
      {"127.0.0.-1", std::nullopt},
  };
  for (const auto& c : cases) {
    const std::optional<SEndpoint> read = ReadEndpoint(c.text, 2237);
    EXPECT_EQ(read.has_value(), c.expected.has_value()) << c.text;
    if (read && c.expected) {
      EXPECT_EQ(*read, *c.expected) << c.text;
    }
  }
  EXPECT_EQ(EndpointText({0x7f000001, 2237}), "127.0.0.1:2237");
  EXPECT_TRUE(IsMulticast({0xe0000001, 1}));
  EXPECT_FALSE(IsMulticast({0x7f000001, 1}));
}

TEST(GridSender, AnInstanceGetsTheGridWhenHeardWhenItChangesAndAfterARestart) {
  CGridSender sender;
  // Nothing to send before a grid is known.
  EXPECT_TRUE(sender.Hear(Heartbeat("rig"), kFirst).sends.empty());
  std::vector<SSend> sends = sender.SetGrid("KO85US");
  ASSERT_EQ(sends.size(), 1u);
  EXPECT_EQ(sends[0].to, kFirst);
  EXPECT_EQ(Sent(sends[0]), Sent({{}, {}, {}, EncodeLocation("rig", "KO85US")}));

  // The answer tells once that the grid was taken; later Status say nothing.
  SHeardResult heard = sender.Hear(Status("rig", "KO85US"), kFirst);
  EXPECT_TRUE(heard.sends.empty());
  ASSERT_TRUE(heard.taken);
  EXPECT_EQ(heard.taken->strId, "rig");
  EXPECT_FALSE(sender.Hear(Status("rig", "ko85us"), kFirst).taken);
  EXPECT_TRUE(sender.Hear(Heartbeat("rig"), kFirst).sends.empty());

  // The same grid again sends nothing; a new one goes out and is told again.
  EXPECT_TRUE(sender.SetGrid("KO85US").empty());
  ASSERT_EQ(sender.SetGrid("KO86AA").size(), 1u);
  EXPECT_TRUE(sender.Hear(Status("rig", "KO86AA"), kFirst).taken);

  // Restarted: it speaks from another port with its stored grid.
  heard = sender.Hear(Heartbeat("rig"), kRestarted);
  ASSERT_EQ(heard.sends.size(), 1u);
  EXPECT_EQ(heard.sends[0].to, kRestarted);
  EXPECT_TRUE(sender.Hear(Status("rig", "KO86AA"), kRestarted).taken);

  // Retyped in WSJT-X on the same port: sent once more, not at every Status.
  EXPECT_EQ(sender.Hear(Status("rig", "JO01"), kRestarted).sends.size(), 1u);
  EXPECT_TRUE(sender.Hear(Status("rig", "JO01"), kRestarted).sends.empty());
}

TEST(GridSender, EachInstanceIsFollowedOnItsOwn) {
  CGridSender sender;
  sender.SetGrid("KO85");
  EXPECT_EQ(sender.Hear(Status("one", "JO01"), kFirst).sends.size(), 1u);
  EXPECT_EQ(sender.Hear(Heartbeat("two"), kRestarted).sends.size(), 1u);
  const std::vector<SSend> sends = sender.SetGrid("KO86");
  ASSERT_EQ(sends.size(), 2u);
  EXPECT_EQ(sends[0].strId, "one");
  EXPECT_EQ(sends[1].strId, "two");
  // Malformed datagrams neither add an instance nor trigger a send.
  EXPECT_TRUE(sender.Hear(Status("three", "JO01", 1), kFirst).sends.empty());
  EXPECT_TRUE(sender.Hear(Status("one", "JO01").substr(0, 40), kFirst).sends.empty());
  EXPECT_EQ(sender.SetGrid("KO87").size(), 2u);
  // Made-up ids stop being followed at the cap.
  for (std::size_t i = 0; i < 2 * CGridSender::kMaxInstances; ++i)
    sender.Hear(Heartbeat("id" + std::to_string(i)), kFirst);
  EXPECT_EQ(sender.SetGrid("KO88").size(), CGridSender::kMaxInstances);
}

}  // namespace
}  // namespace tarnik::wsjtx
