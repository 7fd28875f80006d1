#include "gps/receive_ring.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int32_t kSize = CReceiveRing::kSize;

std::vector<uint8_t> Pattern(std::size_t nCount, uint8_t nFirst) {
  std::vector<uint8_t> bytes(nCount);
  for (std::size_t i = 0; i < nCount; ++i) bytes[i] = static_cast<uint8_t>(nFirst + i * 7);
  return bytes;
}

// One drain, appended after what out held; the count it reports must be
// what it appended.
std::string Drain(CReceiveRing& ring) {
  std::string out = "held";
  const std::size_t nCount = ring.Drain(out);
  EXPECT_EQ(out.compare(0, 4, "held"), 0);
  EXPECT_EQ(nCount, out.size() - 4);
  return out.substr(4);
}

bool IsEmpty(CReceiveRing& ring) { return ring.Pending() == 0 && Drain(ring).empty(); }

std::string AsValues(const std::vector<uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

// The ring is 16 KiB plus indices: kept off the test's stack.
std::unique_ptr<CReceiveRing> MakeRing() { return std::make_unique<CReceiveRing>(); }

TEST(ReceiveRing, NewAndDrainedRingsAreEmpty) {
  auto ring = MakeRing();
  EXPECT_TRUE(IsEmpty(*ring));

  const std::vector<uint8_t> bytes = {0x00, 0x80, 0xFF, '$'};
  ring->Store(bytes.data(), bytes.size());
  EXPECT_EQ(ring->Pending(), 4);
  EXPECT_EQ(Drain(*ring), AsValues(bytes));
  EXPECT_TRUE(IsEmpty(*ring));
}

TEST(ReceiveRing, KeepsOrderAcrossTheWrap) {
  auto ring = MakeRing();
  // Move both indices to 16,380 so that the next batch runs over the end.
  const auto lead = Pattern(kSize - 4, 1);
  ring->Store(lead.data(), lead.size());
  ASSERT_EQ(Drain(*ring).size(), lead.size());

  const auto across = Pattern(10, 200);
  ring->Store(across.data(), 3);
  ring->Store(across.data() + 3, across.size() - 3);
  EXPECT_EQ(ring->Pending(), 10);
  EXPECT_EQ(Drain(*ring), AsValues(across));
  EXPECT_TRUE(IsEmpty(*ring));
}

// Filling every slot lands the write index on the read index: the unread
// bytes are lost and the ring reads as empty, then resumes with what follows.
TEST(ReceiveRing, FullLapReadsAsEmptyThenResumes) {
  for (const std::size_t nAlreadyRead : {std::size_t{0}, std::size_t{100}, std::size_t{kSize - 1}}) {
    SCOPED_TRACE(nAlreadyRead);
    auto ring = MakeRing();
    const auto before = Pattern(nAlreadyRead, 3);
    ring->Store(before.data(), before.size());
    ASSERT_EQ(Drain(*ring).size(), nAlreadyRead);

    const auto lap = Pattern(kSize, 9);
    ring->Store(lap.data(), lap.size());
    EXPECT_TRUE(IsEmpty(*ring));

    const std::vector<uint8_t> next = {'A', 'B'};
    ring->Store(next.data(), 1);
    ring->Store(next.data() + 1, 1);
    EXPECT_EQ(Drain(*ring), AsValues(next));
  }
}

// One batch of more than a lap: as if its bytes came one by one, so only
// the bytes beyond the last full lap remain to be read.
TEST(ReceiveRing, BatchLongerThanALapKeepsItsNewestBytes) {
  for (const std::size_t nAlreadyRead : {std::size_t{0}, std::size_t{kSize - 3}}) {
    SCOPED_TRACE(nAlreadyRead);
    auto ring = MakeRing();
    const auto before = Pattern(nAlreadyRead, 3);
    ring->Store(before.data(), before.size());
    ASSERT_EQ(Drain(*ring).size(), nAlreadyRead);

    const auto batch = Pattern(2 * kSize + 5, 11);
    ring->Store(batch.data(), batch.size());
    EXPECT_EQ(Drain(*ring), AsValues({batch.end() - 5, batch.end()}));
  }
}

TEST(ReceiveRing, ResetDropsUnreadBytes) {
  auto ring = MakeRing();
  const auto bytes = Pattern(500, 0);
  ring->Store(bytes.data(), bytes.size());
  ring->Reset();
  EXPECT_TRUE(IsEmpty(*ring));

  ring->Store(bytes.data(), 2);
  EXPECT_EQ(Drain(*ring), AsValues({bytes[0], bytes[1]}));
}

}  // namespace
