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

TEST(ComReader, CloseWithoutOpenSaysSo) {
  CComReader reader;
  EXPECT_FALSE(reader.IsOpen());
  EXPECT_FALSE(reader.Close());
  EXPECT_FALSE(reader.IsOpen());
  std::string strOut;
  EXPECT_EQ(reader.Drain(strOut), 0u);
  EXPECT_EQ(reader.Open("", kDialogLine), EPortFailure::NoDevice);
  EXPECT_FALSE(reader.IsOpen());
}

// A first Connect that fails: the reason the owner sees, and nothing kept
// (the source is gone, so no device stays held). Kept trying, the reader
// stays open on every reason but a thread without its events.
TEST(ComReaderSource, FailedConnectGivesTheReasonAndKeepsNothing) {
  const EPortFailure failures[] = {EPortFailure::InUse,    EPortFailure::NoPermission,
                                   EPortFailure::NoDevice, EPortFailure::LineRefused,
                                   EPortFailure::NoThread, EPortFailure::Other};
  for (const bool bKeepTrying : {false, true}) {
    for (const EPortFailure eFailure : failures) {
      SCOPED_TRACE(static_cast<int>(eFailure) + 100 * bKeepTrying);
      CComReader reader;
      reader.KeepTrying(bKeepTrying);
      const auto pScript = InstallScriptedSource(reader);
      pScript->connectResults.assign(1000, eFailure);
      EXPECT_EQ(reader.Open("receiver", kDialogLine), eFailure);
      EXPECT_EQ(reader.Failure(), eFailure);
      const bool bKept = bKeepTrying && eFailure != EPortFailure::NoThread;
      EXPECT_EQ(reader.IsOpen(), bKept);
      EXPECT_EQ(pScript->bAlive, bKept);
      EXPECT_EQ(reader.Close(), bKept);
      EXPECT_FALSE(pScript->bAlive);
    }
  }
}

TEST(ComReaderSource, OpensTheOwnersNameAndHandsOutBatchesInOrder) {
  CComReader reader;
  const auto pScript = InstallScriptedSource(reader);
  ASSERT_EQ(reader.Open("receiver-four", kDialogLine), EPortFailure::None);
  EXPECT_TRUE(reader.IsOpen());
  EXPECT_EQ(reader.Failure(), EPortFailure::None);
  EXPECT_EQ(pScript->strName, "receiver-four");

  const std::string strFirst = "$GPRMC,1\r\n" + EveryByteValue(1023);
  const std::string strSecond = EveryByteValue(700);
  pScript->Queue(strFirst);
  pScript->Queue(strSecond);
  EXPECT_EQ(ReadBytes(reader, strFirst.size() + strSecond.size()), strFirst + strSecond);
  std::string strMore;
  EXPECT_EQ(reader.Drain(strMore), 0u);

  EXPECT_TRUE(reader.Close());
  EXPECT_FALSE(reader.IsOpen());
  EXPECT_TRUE(pScript->bInterrupted);
  EXPECT_TRUE(pScript->bQuiescedAfterThread);
  EXPECT_FALSE(pScript->bAlive);
  EXPECT_FALSE(reader.Close());
}

// A lost device is shut and connected again until it answers; the reader
// stays open meanwhile, bytes resume after it returns, and Close ends a
// reader that waits for a device that never comes back.
TEST(ComReaderSource, LostDeviceIsConnectedAgainUntilItAnswers) {
  CComReader reader;
  const auto pScript = InstallScriptedSource(reader);
  ASSERT_EQ(reader.Open("receiver", kDialogLine), EPortFailure::None);
  {
    const std::lock_guard<std::mutex> lock(pScript->mutex);
    pScript->connectResults = {EPortFailure::NoDevice};
    pScript->batches = {"before", SSourceScript::kLose, "after"};
  }
  EXPECT_EQ(ReadBytes(reader, 11), "beforeafter");
  EXPECT_EQ(pScript->nShuts, 1);
  EXPECT_EQ(pScript->nConnects, 3);
  EXPECT_TRUE(reader.IsOpen());

  {
    const std::lock_guard<std::mutex> lock(pScript->mutex);
    pScript->connectResults.assign(1000, EPortFailure::NoDevice);
    pScript->batches = {SSourceScript::kLose};
  }
  ASSERT_TRUE(pScript->WaitFor([](const SSourceScript& s) { return s.nConnects >= 4; }));
  EXPECT_TRUE(reader.Close());
  EXPECT_FALSE(reader.IsOpen());
  EXPECT_FALSE(pScript->bAlive);
}

// Kept trying, a port whose device will not open at Open stays open with
// its reason, is connected again until the device answers (the
// reason following each attempt), then reads; Close ends it either way.
TEST(ComReaderSource, KeptTryingPortWaitsForItsDevice) {
  CComReader reader;
  reader.KeepTrying(true);
  const auto pScript = InstallScriptedSource(reader);
  pScript->connectResults = {EPortFailure::NoDevice, EPortFailure::NoDevice, EPortFailure::InUse};
  EXPECT_EQ(reader.Open("receiver-twelve", kDialogLine), EPortFailure::NoDevice);
  EXPECT_TRUE(reader.IsOpen());
  EXPECT_EQ(reader.Failure(), EPortFailure::NoDevice);
  EXPECT_FALSE(reader.Connected());
  ASSERT_TRUE(pScript->WaitFor([](const SSourceScript& s) { return s.nConnects >= 3; }));
  pScript->Queue("arrived");
  EXPECT_EQ(ReadBytes(reader, 7), "arrived");
  EXPECT_EQ(pScript->nConnects, 4);
  EXPECT_TRUE(reader.Connected());
  EXPECT_EQ(reader.Failure(), EPortFailure::None);
  EXPECT_TRUE(reader.Close());
  EXPECT_FALSE(pScript->bAlive);

  pScript->connectResults.assign(1000, EPortFailure::NoPermission);
  EXPECT_EQ(reader.Open("receiver-two", kDialogLine), EPortFailure::NoPermission);
  ASSERT_TRUE(pScript->WaitFor([](const SSourceScript& s) { return s.nConnects >= 7; }));
  EXPECT_EQ(reader.Failure(), EPortFailure::NoPermission);
  EXPECT_TRUE(reader.Close());
  EXPECT_FALSE(reader.IsOpen());
  EXPECT_FALSE(pScript->bAlive);
}

// Each Open makes a new source and starts from an empty ring.
TEST(ComReaderSource, ReopenStartsAfresh) {
  CComReader reader;
  const auto pScript = InstallScriptedSource(reader);
  ASSERT_EQ(reader.Open("receiver-one", kDialogLine), EPortFailure::None);
  pScript->Queue("stale");
  ASSERT_TRUE(pScript->WaitFor([](const SSourceScript& s) { return s.batches.empty(); }));
  ASSERT_EQ(reader.Open("receiver-three", kDialogLine), EPortFailure::None);
  EXPECT_TRUE(reader.IsOpen());
  EXPECT_EQ(pScript->strName, "receiver-three");
  pScript->Queue("fresh");
  EXPECT_EQ(ReadBytes(reader, 5), "fresh");
}

// A thread that cannot begin is a reason like any other, kept trying or
// not: the reader is closed, nothing is held, and the next Open is afresh.
TEST(ComReaderSource, ThreadThatCannotBeginIsAReason) {
  for (const bool bKeepTrying : {false, true}) {
    SCOPED_TRACE(bKeepTrying);
    CComReader reader;
    reader.KeepTrying(bKeepTrying);
    const auto pScript = InstallScriptedSource(reader);
    pScript->bBeginThread = false;
    EXPECT_EQ(reader.Open("receiver", kDialogLine), EPortFailure::NoThread);
    EXPECT_EQ(reader.Failure(), EPortFailure::NoThread);
    EXPECT_FALSE(reader.IsOpen());
    EXPECT_FALSE(pScript->bAlive);
    EXPECT_FALSE(reader.Close());
    pScript->bBeginThread = true;
    EXPECT_EQ(reader.Open("receiver", kDialogLine), EPortFailure::None);
    EXPECT_TRUE(reader.IsOpen());
    EXPECT_EQ(reader.Failure(), EPortFailure::None);
  }
}

class ComReaderPort : public testing::Test {
protected:
  void SetUp() override {
    if (!m_Receiver.Available()) GTEST_SKIP() << "no pseudo-terminal to test with";
  }

  FakeReceiver m_Receiver;
};

TEST_F(ComReaderPort, MissingDeviceIsNoDevice) {
  CComReader reader;
  EXPECT_EQ(OpenAsDialog(reader, FakeReceiver::kMissingPort), EPortFailure::NoDevice);
  EXPECT_FALSE(reader.IsOpen());
  EXPECT_FALSE(reader.Close());
}

TEST_F(ComReaderPort, HandsOutEveryByteInOrderThenCloses) {
  for (const int32_t nPort : FakeReceiver::kPorts) {
    SCOPED_TRACE(nPort);
    CComReader reader;
    ASSERT_EQ(OpenAsDialog(reader, nPort), EPortFailure::None);
    EXPECT_TRUE(reader.IsOpen());

    // More than one read batch, and every byte value, CR and LF included.
    const std::string strSent = "$GPGGA,1\r\n" + EveryByteValue(3000);
    ASSERT_TRUE(m_Receiver.Send(strSent));
    EXPECT_EQ(ReadBytes(reader, strSent.size()), strSent);
    std::string strMore;
    EXPECT_EQ(reader.Drain(strMore), 0u);

    EXPECT_TRUE(reader.Close());
    EXPECT_FALSE(reader.IsOpen());
    EXPECT_FALSE(reader.Close());
  }
}

TEST_F(ComReaderPort, ReopenDropsBytesLeftFromBefore) {
  CComReader reader;
  const int32_t nPort = FakeReceiver::kPorts[0];
  ASSERT_EQ(OpenAsDialog(reader, nPort), EPortFailure::None);
  ASSERT_TRUE(m_Receiver.Send("stale"));
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  ASSERT_TRUE(reader.Close());

  ASSERT_EQ(OpenAsDialog(reader, nPort), EPortFailure::None);
  ASSERT_TRUE(m_Receiver.Send("fresh"));
  EXPECT_EQ(ReadBytes(reader, 5), "fresh");
}

// Another reader holding the port keeps it: the open fails and leaves
// nothing held, so the port opens once the holder lets go.
TEST_F(ComReaderPort, PortHeldByAnotherReaderIsInUse) {
  if (!m_Receiver.PortsAreExclusive()) GTEST_SKIP() << "this platform lets a port be opened twice";
  const int32_t nPort = FakeReceiver::kPorts[0];
  CComReader holder;
  ASSERT_EQ(OpenAsDialog(holder, nPort), EPortFailure::None);

  CComReader reader;
  EXPECT_EQ(OpenAsDialog(reader, nPort), EPortFailure::InUse);
  EXPECT_FALSE(reader.IsOpen());

  ASSERT_TRUE(holder.Close());
  EXPECT_EQ(OpenAsDialog(reader, nPort), EPortFailure::None);
  EXPECT_TRUE(reader.IsOpen());
}

}  // namespace
