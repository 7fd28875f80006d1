// When the dialog's settings reach the store, in what order, and which
// failures are said.
#include "app/dialog_settings.h"
#include "app/tarnik_model.h"
#include "memory_store.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Writes = std::vector<std::string>;

constexpr std::uint32_t kNoAccess = 5;
constexpr std::uint32_t kDiskFull = 112;

TEST(DialogSettings, LoadReadsTheStoreAndOnlyChangedValuesAreWritten) {
  CMemoryStore store;
  store.m_Entries = {{{"Interface", "Language"}, "1"},
                     {{"GPS", "Com"}, "3"},
                     {{"GPS", "MyLong"}, "109905"},
                     {{"GPS", "MyLat"}, "-37.25"}};
  CDialogSettings settings(store);
  settings.Load();
  EXPECT_TRUE(settings.Russian());
  EXPECT_EQ(settings.Port(), 3);
  EXPECT_DOUBLE_EQ(settings.MyQth().lon, 109905);
  EXPECT_DOUBLE_EQ(settings.MyQth().lat, -37.25);
  EXPECT_EQ(settings.SaveAll(), 0u);
  EXPECT_EQ(store.m_Written, Writes{});
  settings.SetPort(4);
  settings.SetMyQth({1, 2});
  EXPECT_EQ(settings.SaveAll(), 0u);
  EXPECT_EQ(store.m_Written, (Writes{"GPS/Com=4", "GPS/MyLat=2", "GPS/MyLong=1"}));
  EXPECT_EQ(settings.SaveAll(), 0u);
  EXPECT_EQ(store.m_Written.size(), 3u);
}

// Never read: every value is written at the end, language first.
TEST(DialogSettings, SaveAllOrder) {
  CMemoryStore store;
  CDialogSettings settings(store);
  EXPECT_EQ(settings.SaveAll(), 0u);
  EXPECT_EQ(store.m_Written, (Writes{"Interface/Language=0", "GPS/Com=0", "GPS/MyLat=0", "GPS/MyLong=0"}));
}

TEST(DialogSettings, PortAndLanguageTogether) {
  CMemoryStore store;
  CDialogSettings settings(store);
  settings.Load();
  settings.SetRussian(true);
  EXPECT_FALSE(settings.SavePortAndLanguage());
  settings.SetPort(2);
  EXPECT_FALSE(settings.SavePortAndLanguage());
  EXPECT_EQ(store.m_Written, (Writes{"Interface/Language=1", "GPS/Com=2"}));
}

// A moving receiver writes My QTH at most every five ticks, the first time at once.
TEST(DialogSettings, MyQthAtMostEveryFiveTicks) {
  CMemoryStore store;
  CDialogSettings settings(store);
  settings.Load();
  std::vector<int> writtenAt;
  for (int tick = 0; tick < 12; ++tick) {
    settings.SetMyQth({static_cast<double>(tick + 1), 0});
    const std::size_t before = store.m_Written.size();
    settings.SaveMyQthWhenDue();
    if (store.m_Written.size() != before) writtenAt.push_back(tick);
  }
  EXPECT_EQ(writtenAt, (std::vector<int>{0, 5, 10}));
  // Unchanged: nothing, however many ticks.
  const std::size_t before = store.m_Written.size();
  for (int tick = 0; tick < 12; ++tick) settings.SaveMyQthWhenDue();
  EXPECT_EQ(store.m_Written.size(), before + 1);  // the value of tick 11, once due
}

// Each new failure is said once; a success in between lets the same one be said again.
TEST(DialogSettings, FailuresAreSaidOnce) {
  CMemoryStore store;
  CDialogSettings settings(store);
  settings.Load();
  store.m_nFailure = kNoAccess;
  const struct {
    int port;
    std::uint32_t failure;
    std::optional<std::uint32_t> said;
  } steps[] = {
      {1, kNoAccess, kNoAccess}, {2, kNoAccess, std::nullopt}, {3, kDiskFull, kDiskFull},
      {4, 0, std::nullopt},      {5, kDiskFull, kDiskFull},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.port);
    store.m_nFailure = step.failure;
    settings.SetPort(step.port);
    EXPECT_EQ(settings.SavePortAndLanguage(), step.said);
  }
  // The value that failed stays to be written.
  store.m_nFailure = 0;
  EXPECT_EQ(settings.SaveAll(), 0u);
  EXPECT_EQ(store.m_Entries[CMemoryStore::Key("GPS", "Com")], "5");
}

// My QTH as the entry has it; before the entry has shown the stored one
// nothing of it is written.
TEST(DialogSettings, TheModelSavesMyQthAsEntered) {
  CMemoryStore store;
  store.m_Entries = {{{"GPS", "MyLong"}, "109905.4"}, {{"GPS", "MyLat"}, "181575"}};
  {
    CTarnikModel model(store);
    model.Load();
    EXPECT_EQ(model.SaveAll(), 0u);
    EXPECT_EQ(store.m_Written, Writes{});
    model.Start();
    model.TypeLocator(ESide::My, "KO50FK");
    EXPECT_EQ(model.SaveAll(), 0u);
  }
  EXPECT_EQ(store.m_Written, (Writes{"GPS/MyLong=109650"}));
}

TEST(DialogSettings, EntriesWrittenStraight) {
  CMemoryStore store;
  CDialogSettings settings(store);
  EXPECT_EQ(settings.PortEntry(2), "");
  EXPECT_TRUE(settings.WritePortEntry(2, "/dev/ttyACM0"));
  EXPECT_EQ(settings.PortEntry(2), "/dev/ttyACM0");
  EXPECT_FALSE(settings.WsjtxSend());
  settings.WriteWsjtx(true);
  EXPECT_TRUE(settings.WsjtxSend());
  EXPECT_EQ(store.m_Written,
            (Writes{"Ports/COM2=/dev/ttyACM0", "WSJT-X/Send=1", "WSJT-X/Address=127.0.0.1:2237"}));
  store.m_nFailure = kNoAccess;
  EXPECT_FALSE(settings.WritePortEntry(3, "gpsd"));
}

}  // namespace
