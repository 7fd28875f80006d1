#include "gps/com_reader.h"
#include "reader_helpers.h"

#include "fake_receiver.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

namespace {


std::string EveryByteValue(std::size_t nCount)
{
    std::string strBytes(nCount, '\0');
    for (std::size_t i = 0; i < nCount; ++i)
        strBytes[i] = static_cast<char>(i * 31 + i / 256);
    return strBytes;
}

TEST(ComReader, CloseWithoutOpenReturns6)
{
    CComReader reader;
    EXPECT_EQ(reader.m_nPort, -1);
    EXPECT_EQ(reader.Close(), 6);
    EXPECT_EQ(reader.m_nPort, -1);
    EXPECT_EQ(reader.ReadByte(), -1);
}

class ComReaderPort : public testing::Test
{
protected:
    void SetUp() override
    {
        if (!m_Receiver.Available())
            GTEST_SKIP() << "no pseudo-terminal to test with";
    }

    FakeReceiver m_Receiver;
};

TEST_F(ComReaderPort, MissingDeviceGives3)
{
    CComReader reader;
    EXPECT_EQ(OpenAsDialog(reader, FakeReceiver::kMissingPort), 3);
    EXPECT_EQ(reader.m_nPort, -1);
    EXPECT_EQ(reader.Close(), 6);
}

TEST_F(ComReaderPort, HandsOutEveryByteInOrderThenCloses)
{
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

TEST_F(ComReaderPort, ReopenDropsBytesLeftFromBefore)
{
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
TEST_F(ComReaderPort, PortHeldByAnotherReaderGives3)
{
    if (!m_Receiver.PortsAreExclusive())
        GTEST_SKIP() << "this platform lets a port be opened twice";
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

} // namespace
