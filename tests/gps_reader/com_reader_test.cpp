#include "gps/com_reader.h"
#include "reader_helpers.h"

#include "fake_receiver.h"
#include "scripted_source.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

namespace {

std::string EveryByteValue(std::size_t nCount) {
  std::string strBytes(nCount, '\0');
  for (std::size_t i = 0; i < nCount; ++i) strBytes[i] = static_cast<char>(i * 31 + i / 256);
  return strBytes;
}

TEST(ComReader, CloseWithoutOpenReturns6) {
  CComReader reader;
  EXPECT_EQ(reader.m_nPort, -1);
  EXPECT_EQ(reader.Close(), 6);
  EXPECT_EQ(reader.m_nPort, -1);
  EXPECT_EQ(reader.ReadByte(), -1);
}

// A first Connect that fails: the code the owner sees, the reason, and
// nothing kept (the source is gone, so no device stays held).
TEST(ComReaderSource, FailedConnectGivesCodeAndReasonAndKeepsNothing) {
  const struct {
    EPortFailure eFailure;
    int32_t nCode;
  } cases[] = {
      {EPortFailure::InUse, 3},       {EPortFailure::NoPermission, 3}, {EPortFailure::NoDevice, 3},
      {EPortFailure::LineRefused, 5}, {EPortFailure::Other, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.eFailure));
    CComReader reader;
    const auto pScript = InstallScriptedSource(reader);
    pScript->connectResults = {c.eFailure};
    EXPECT_EQ(reader.Open(2, 4800, 8, 0, 0, 0, 0, 0), c.nCode);
    EXPECT_EQ(reader.Failure(), c.eFailure);
    EXPECT_EQ(reader.m_nPort, -1);
    EXPECT_FALSE(pScript->bAlive);
    EXPECT_EQ(reader.Close(), 6);
  }
}

TEST(ComReaderSource, OpensTheOwnersNameAndHandsOutBatchesInOrder) {
  CComReader reader;
  const auto pScript = InstallScriptedSource(reader);
  reader.SetPortNames(
      [](int32_t nPort) { return nPort == 4 ? std::string("receiver-four") : std::string(); });
  ASSERT_EQ(reader.Open(4, 4800, 8, 0, 0, 0, 0, 0), 0);
  EXPECT_EQ(reader.m_nPort, 4);
  EXPECT_EQ(reader.Failure(), EPortFailure::None);
  EXPECT_EQ(pScript->strName, "receiver-four");

  const std::string strFirst = "$GPRMC,1\r\n" + EveryByteValue(1023);
  const std::string strSecond = EveryByteValue(700);
  pScript->Queue(strFirst);
  pScript->Queue(strSecond);
  EXPECT_EQ(ReadBytes(reader, strFirst.size() + strSecond.size()), strFirst + strSecond);
  EXPECT_EQ(reader.ReadByte(), -1);

  EXPECT_EQ(reader.Close(), 0);
  EXPECT_EQ(reader.m_nPort, -1);
  EXPECT_TRUE(pScript->bInterrupted);
  EXPECT_TRUE(pScript->bQuiescedAfterThread);
  EXPECT_FALSE(pScript->bAlive);
  EXPECT_EQ(reader.Close(), 6);
}

// A lost device is shut and connected again until it answers; the reader
// stays open meanwhile, bytes resume after it returns, and Close ends a
// reader that waits for a device that never comes back.
TEST(ComReaderSource, LostDeviceIsConnectedAgainUntilItAnswers) {
  CComReader reader;
  const auto pScript = InstallScriptedSource(reader);
  ASSERT_EQ(reader.Open(1, 4800, 8, 0, 0, 0, 0, 0), 0);
  {
    const std::lock_guard<std::mutex> lock(pScript->mutex);
    pScript->connectResults = {EPortFailure::NoDevice};
    pScript->batches = {"before", SSourceScript::kLose, "after"};
  }
  EXPECT_EQ(ReadBytes(reader, 11), "beforeafter");
  EXPECT_EQ(pScript->nShuts, 1);
  EXPECT_EQ(pScript->nConnects, 3);
  EXPECT_EQ(reader.m_nPort, 1);

  {
    const std::lock_guard<std::mutex> lock(pScript->mutex);
    pScript->connectResults.assign(1000, EPortFailure::NoDevice);
    pScript->batches = {SSourceScript::kLose};
  }
  ASSERT_TRUE(pScript->WaitFor([](const SSourceScript& s) { return s.nConnects >= 4; }));
  EXPECT_EQ(reader.Close(), 0);
  EXPECT_EQ(reader.m_nPort, -1);
  EXPECT_FALSE(pScript->bAlive);
}

// Kept trying, a port whose device will not open at Open stays open with
// its code and reason, is connected again until the device answers (the
// reason following each attempt), then reads; Close ends it either way.
TEST(ComReaderSource, KeptTryingPortWaitsForItsDevice) {
  CComReader reader;
  reader.KeepTrying(true);
  const auto pScript = InstallScriptedSource(reader);
  pScript->connectResults = {EPortFailure::NoDevice, EPortFailure::NoDevice, EPortFailure::InUse};
  EXPECT_EQ(reader.Open(12, 4800, 8, 0, 0, 0, 0, 0), 3);
  EXPECT_EQ(reader.m_nPort, 12);
  EXPECT_EQ(reader.Failure(), EPortFailure::NoDevice);
  EXPECT_FALSE(reader.Connected());
  ASSERT_TRUE(pScript->WaitFor([](const SSourceScript& s) { return s.nConnects >= 3; }));
  pScript->Queue("arrived");
  EXPECT_EQ(ReadBytes(reader, 7), "arrived");
  EXPECT_EQ(pScript->nConnects, 4);
  EXPECT_TRUE(reader.Connected());
  EXPECT_EQ(reader.Failure(), EPortFailure::None);
  EXPECT_EQ(reader.Close(), 0);
  EXPECT_FALSE(pScript->bAlive);

  pScript->connectResults.assign(1000, EPortFailure::NoPermission);
  EXPECT_EQ(reader.Open(2, 4800, 8, 0, 0, 0, 0, 0), 3);
  ASSERT_TRUE(pScript->WaitFor([](const SSourceScript& s) { return s.nConnects >= 7; }));
  EXPECT_EQ(reader.Failure(), EPortFailure::NoPermission);
  EXPECT_EQ(reader.Close(), 0);
  EXPECT_EQ(reader.m_nPort, -1);
  EXPECT_FALSE(pScript->bAlive);
}

// Each Open makes a new source and starts from an empty ring.
TEST(ComReaderSource, ReopenStartsAfresh) {
  CComReader reader;
  const auto pScript = InstallScriptedSource(reader);
  ASSERT_EQ(reader.Open(1, 4800, 8, 0, 0, 0, 0, 0), 0);
  pScript->Queue("stale");
  ASSERT_TRUE(pScript->WaitFor([](const SSourceScript& s) { return s.batches.empty(); }));
  ASSERT_EQ(reader.Open(3, 4800, 8, 0, 0, 0, 0, 0), 0);
  EXPECT_EQ(reader.m_nPort, 3);
  pScript->Queue("fresh");
  EXPECT_EQ(ReadBytes(reader, 5), "fresh");
}

#ifndef _WIN32
// A thread that cannot begin leaves minus the port number (the Win32 build
// shows its message box there).
TEST(ComReaderSource, ThreadThatCannotBeginGives99) {
  CComReader reader;
  const auto pScript = InstallScriptedSource(reader);
  pScript->bBeginThread = false;
  EXPECT_EQ(reader.Open(5, 4800, 8, 0, 0, 0, 0, 0), 99);
  EXPECT_EQ(reader.m_nPort, -5);
  EXPECT_FALSE(pScript->bAlive);
  EXPECT_EQ(reader.Close(), 6);
  pScript->bBeginThread = true;
  EXPECT_EQ(reader.Open(5, 4800, 8, 0, 0, 0, 0, 0), 0);
}
#endif

class ComReaderPort : public testing::Test {
protected:
  void SetUp() override {
    if (!m_Receiver.Available()) GTEST_SKIP() << "no pseudo-terminal to test with";
  }

  FakeReceiver m_Receiver;
};

TEST_F(ComReaderPort, MissingDeviceGives3) {
  CComReader reader;
  EXPECT_EQ(OpenAsDialog(reader, FakeReceiver::kMissingPort), 3);
  EXPECT_EQ(reader.m_nPort, -1);
  EXPECT_EQ(reader.Close(), 6);
}

TEST_F(ComReaderPort, HandsOutEveryByteInOrderThenCloses) {
  for (const int32_t nPort : FakeReceiver::kPorts) {
    SCOPED_TRACE(nPort);
    CComReader reader;
    ASSERT_EQ(OpenAsDialog(reader, nPort), 0);
    EXPECT_EQ(reader.m_nPort, nPort);

    // More than one read batch, and every byte value, CR and LF included.
    const std::string strSent = "$GPGGA,1\r\n" + EveryByteValue(3000);
    ASSERT_TRUE(m_Receiver.Send(strSent));
    EXPECT_EQ(ReadBytes(reader, strSent.size()), strSent);
    EXPECT_EQ(reader.ReadByte(), -1);

    EXPECT_EQ(reader.Close(), 0);
    EXPECT_EQ(reader.m_nPort, -1);
    EXPECT_EQ(reader.Close(), 6);
  }
}

TEST_F(ComReaderPort, ReopenDropsBytesLeftFromBefore) {
  CComReader reader;
  const int32_t nPort = FakeReceiver::kPorts[0];
  ASSERT_EQ(OpenAsDialog(reader, nPort), 0);
  ASSERT_TRUE(m_Receiver.Send("stale"));
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  ASSERT_EQ(reader.Close(), 0);

  ASSERT_EQ(OpenAsDialog(reader, nPort), 0);
  ASSERT_TRUE(m_Receiver.Send("fresh"));
  EXPECT_EQ(ReadBytes(reader, 5), "fresh");
}

// Another reader holding the port keeps it: the open fails and leaves
// nothing held, so the port opens once the holder lets go.
TEST_F(ComReaderPort, PortHeldByAnotherReaderGives3) {
  if (!m_Receiver.PortsAreExclusive()) GTEST_SKIP() << "this platform lets a port be opened twice";
  const int32_t nPort = FakeReceiver::kPorts[0];
  CComReader holder;
  ASSERT_EQ(OpenAsDialog(holder, nPort), 0);

  CComReader reader;
  EXPECT_EQ(OpenAsDialog(reader, nPort), 3);
  EXPECT_EQ(reader.m_nPort, -1);

  ASSERT_EQ(holder.Close(), 0);
  EXPECT_EQ(OpenAsDialog(reader, nPort), 0);
  EXPECT_EQ(reader.m_nPort, nPort);
}

}  // namespace
