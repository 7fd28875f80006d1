// Behaviour of the terminal-device reader that only the native build has:
// the profile's port map, advisory locks of other programs, refused line
// settings and a receiver that goes away.
#include "gps/com_reader.h"
#include "reader_helpers.h"

#include "posix_test_support.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

constexpr int32_t kPort = 3;

// True when nobody holds the device's lock.
bool IsFree(const std::string& strPath) {
  const int hFile = open(strPath.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
  if (hFile < 0) return false;
  const bool bFree = flock(hFile, LOCK_EX | LOCK_NB) == 0;
  close(hFile);
  return bFree;
}

class PosixComReader : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(m_Pty.IsOpen());
    MapPort(kPort, m_Pty.SlavePath());
  }

  TestPty m_Pty;
  CComReader m_Reader;
};

TEST_F(PosixComReader, OwnersMappingNamesTheDevice) {
  ASSERT_EQ(OpenAsDialog(m_Reader, kPort), EPortFailure::None);
  ASSERT_TRUE(m_Pty.Write("$GPGLL\n"));
  EXPECT_EQ(ReadBytes(m_Reader, 7), "$GPGLL\n");
}

TEST_F(PosixComReader, PortLockedByAnotherProgramIsInUse) {
  const int hOther = open(m_Pty.SlavePath().c_str(), O_RDWR | O_NOCTTY);
  ASSERT_GE(hOther, 0);
  ASSERT_EQ(flock(hOther, LOCK_EX), 0);

  EXPECT_EQ(OpenAsDialog(m_Reader, kPort), EPortFailure::InUse);
  EXPECT_FALSE(m_Reader.IsOpen());

  close(hOther);
  EXPECT_EQ(OpenAsDialog(m_Reader, kPort), EPortFailure::None);
}

// Settings the device refuses are a reason, and the device is let go at once.
TEST_F(PosixComReader, RefusedSettingsAreLineRefusedAndReleaseTheDevice) {
  char szFile[] = "/tmp/tarnik-not-a-tty-XXXXXX";
  const int hFile = mkstemp(szFile);
  ASSERT_GE(hFile, 0);
  close(hFile);

  const struct {
    std::string strPath;
    int32_t nBaud;
    int32_t nByteSize;
  } kCases[] = {
      {szFile, 4800, 8},              // not a terminal
      {m_Pty.SlavePath(), 12345, 8},  // no such speed
      {m_Pty.SlavePath(), 4800, 9},   // no such character size
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.strPath + " " + std::to_string(c.nBaud) + " " + std::to_string(c.nByteSize));
    SLineSettings line = kDialogLine;
    line.nBaud = c.nBaud;
    line.nByteSize = c.nByteSize;
    EXPECT_EQ(m_Reader.Open(c.strPath, line), EPortFailure::LineRefused);
    EXPECT_FALSE(m_Reader.IsOpen());
    EXPECT_TRUE(IsFree(c.strPath));
  }
  unlink(szFile);
}

// A receiver pulled out while open: what came before is handed out, the
// reader stays open without news, and Close still works.
TEST_F(PosixComReader, ReceiverGoneKeepsReaderUsable) {
  ASSERT_EQ(OpenAsDialog(m_Reader, kPort), EPortFailure::None);
  ASSERT_TRUE(m_Pty.Write("$GPGGA"));
  EXPECT_EQ(ReadBytes(m_Reader, 6), "$GPGGA");

  m_Pty.HangUp();
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  std::string strMore;
  EXPECT_EQ(m_Reader.Drain(strMore), 0u);
  EXPECT_TRUE(m_Reader.IsOpen());

  EXPECT_TRUE(m_Reader.Close());
  EXPECT_FALSE(m_Reader.IsOpen());
}

}  // namespace
