// The reader's thread against its owner's: bytes stream in without pause
// while the owner drains the ring, watches IsOpen() and closes and reopens
// the port. Built for ThreadSanitizer (scripts/sanitize.sh), which reports
// any access the two threads do not order.
#include "gps/com_reader.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace {

constexpr char kSentence[] = "$GPGGA,101530.00,5026.2500,N,03027.5000,E,1,07,1.0,135.4,M,,M,,*74\r\n";

// A receiver that never stops sending: the master end of a pseudo-terminal
// whose slave is COM1.
class StreamingReceiver {
public:
  StreamingReceiver() {
    char name[256] = {};
    termios raw{};
    cfmakeraw(&raw);
    if (openpty(&m_master, &m_slave, name, &raw, nullptr) != 0) return;
    fcntl(m_master, F_SETFL, fcntl(m_master, F_GETFL) | O_NONBLOCK);
    m_path = name;
    m_sender = std::thread([this] { Send(); });
  }
  ~StreamingReceiver() {
    m_stop = true;
    if (m_sender.joinable()) m_sender.join();
    if (m_master >= 0) close(m_master);
    if (m_slave >= 0) close(m_slave);
  }
  bool Available() const { return m_master >= 0; }
  std::string Path() const { return m_path; }

private:
  void Send() {
    while (!m_stop) {
      if (write(m_master, kSentence, sizeof kSentence - 1) < 0) {
        pollfd out{m_master, POLLOUT, 0};
        poll(&out, 1, 5);
      }
    }
  }

  std::string m_path;
  int m_master = -1;
  int m_slave = -1;
  std::atomic<bool> m_stop{false};
  std::thread m_sender;
};

EPortFailure Open(CComReader& reader, const StreamingReceiver& receiver) {
  return reader.Open(receiver.Path(), SLineSettings{4800, 8, 0, 0, 0, 0, 0});
}

// Drains as the dialog's timer would, for about `ms` milliseconds.
std::size_t Drain(CComReader& reader, int ms) {
  std::size_t bytes = 0;
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (std::chrono::steady_clock::now() < end) {
    EXPECT_TRUE(reader.IsOpen());
    reader.Pending();
    std::string received;
    bytes += reader.Drain(received);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return bytes;
}

TEST(ReaderRace, CloseAndReopenWhileBytesStreamIn) {
  StreamingReceiver receiver;
  if (!receiver.Available()) GTEST_SKIP() << "no pseudo-terminal to test with";
  CComReader reader;
  std::size_t received = 0;
  for (int round = 0; round < 12; ++round) {
    ASSERT_EQ(Open(reader, receiver), EPortFailure::None) << "round " << round;
    received += Drain(reader, 15 + round * 10);
    // Every other round reopens without closing first: Open closes itself.
    if (round % 2 == 0) {
      EXPECT_TRUE(reader.Close());
      EXPECT_FALSE(reader.IsOpen());
    }
  }
  EXPECT_TRUE(reader.Close());
  EXPECT_FALSE(reader.Close());
  EXPECT_GT(received, 0u);
}

TEST(ReaderRace, DestroyedWhileBytesStreamIn) {
  StreamingReceiver receiver;
  if (!receiver.Available()) GTEST_SKIP() << "no pseudo-terminal to test with";
  for (int round = 0; round < 4; ++round) {
    CComReader reader;
    ASSERT_EQ(Open(reader, receiver), EPortFailure::None);
    Drain(reader, 20);
  }
}

}  // namespace
