// The POSIX reader's sources: gpsd against a stand-in server on a port of the
// test's own, the reasons a terminal does not open, and the names the port
// list shows.
#include "gps/com_reader.h"
#include "gps/port_discovery.h"
#include "reader_helpers.h"

#include "posix_test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <netinet/in.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The trailing newline belongs to the request: FakeGpsd::Accept returns text up to and including
// it, and the tests compare the whole string.
constexpr char kWatch[] = "?WATCH={\"enable\":true,\"nmea\":true}\n";

// Listens on an ephemeral localhost port, one client at a time.
class FakeGpsd {
public:
  // The zeroed address asks for port 0, so the kernel picks a free one and getsockname reads it
  // back. If bind, listen or getsockname fails, m_nPort stays 0, which a test can check through
  // Port().
  FakeGpsd() {
    m_hListen = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t nLength = sizeof address;
    if (bind(m_hListen, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(m_hListen, 4) != 0 ||
        getsockname(m_hListen, reinterpret_cast<sockaddr*>(&address), &nLength) != 0)
      return;
    m_nPort = ntohs(address.sin_port);
  }
  ~FakeGpsd() {
    Hangup();
    close(m_hListen);
  }
  int Port() const { return m_nPort; }
  std::string Name() const { return "gpsd:127.0.0.1:" + std::to_string(m_nPort); }

  // Takes the next client and returns the request it sent first.
  std::string Accept() {
    // Drops the previous client first, so its descriptor is not lost when m_hClient is
    // overwritten.
    Hangup();
    m_hClient = accept(m_hListen, nullptr, nullptr);
    std::string strRequest;
    char c = 0;
    // Reads one byte at a time so that nothing after the newline is taken from the stream. A
    // client that closes early yields whatever it had sent.
    while (m_hClient >= 0 && read(m_hClient, &c, 1) == 1) {
      strRequest += c;
      if (c == '\n') break;
    }
    return strRequest;
  }
  void Send(const std::string& strBytes) const {
    // A failed ASSERT returns from Send alone; the calling test carries on with the failure
    // recorded.
    ASSERT_EQ(write(m_hClient, strBytes.data(), strBytes.size()), static_cast<ssize_t>(strBytes.size()));
  }
  void Hangup() {
    if (m_hClient >= 0) close(m_hClient);
    m_hClient = -1;
  }

private:
  int m_hListen = -1;
  int m_hClient = -1;
  int m_nPort = 0;
};

TEST(GpsdSource, PassesSentencesSkipsJsonAndReconnectsWhenGpsdRestarts) {
  FakeGpsd gpsd;
  ASSERT_GT(gpsd.Port(), 0);
  MapPort(1, gpsd.Name());
  CComReader reader;
  ASSERT_EQ(OpenAsDialog(reader, 1), EPortFailure::None);
  EXPECT_EQ(reader.Failure(), EPortFailure::None);
  // Open has already returned on this same thread: the kernel completes the connection from the
  // listen backlog, before accept is called.
  EXPECT_EQ(gpsd.Accept(), kWatch);

  // Lines cut anywhere by the stream, LF or CR LF, JSON between them.
  gpsd.Send("{\"class\":\"VERSION\",\"release\":\"3.22\"}\r\n$GPGGA,1,2");
  gpsd.Send(",3*00\n{\"class\":\"WATCH\",\"nmea\":true}\n!AIVDM,1*00\r\n");
  gpsd.Send("$GPRMB,A*00\n");
  // The first sentence arrives in two writes, split after "1,2", and must come out whole. Each
  // sentence ends in CR LF here, even the two sent with a bare LF.
  const std::string strExpected = "$GPGGA,1,2,3*00\r\n!AIVDM,1*00\r\n$GPRMB,A*00\r\n";
  EXPECT_EQ(ReadBytes(reader, strExpected.size()), strExpected);

  // gpsd goes and comes back: the reader asks again and data flows.
  gpsd.Hangup();
  EXPECT_EQ(gpsd.Accept(), kWatch);
  gpsd.Send("$GPGLL,5*00\n");
  EXPECT_EQ(ReadBytes(reader, 13), "$GPGLL,5*00\r\n");
  EXPECT_TRUE(reader.IsOpen());
  EXPECT_TRUE(reader.Close());
}

TEST(GpsdSource, NoGpsdListeningFailsAsNoDevice) {
  int nPort = 0;
  {
    // Its destructor closes the listening socket at the end of this block, leaving a port number
    // with no listener behind it.
    FakeGpsd closed;
    nPort = closed.Port();
  }
  MapPort(2, "gpsd:127.0.0.1:" + std::to_string(nPort));
  CComReader reader;
  EXPECT_EQ(OpenAsDialog(reader, 2), EPortFailure::NoDevice);
  EXPECT_FALSE(reader.IsOpen());
  EXPECT_EQ(reader.Failure(), EPortFailure::NoDevice);
}

TEST(SerialSource, FailureSaysWhy) {
  TestPty pty;
  ASSERT_TRUE(pty.IsOpen());
  const int hHolder = open(pty.SlavePath().c_str(), O_RDWR | O_NOCTTY);
  ASSERT_GE(hHolder, 0);
  // A flock lock belongs to the open file description, so the reader's own open of the slave
  // conflicts with this one even within a single process.
  ASSERT_EQ(flock(hHolder, LOCK_EX), 0);

  const struct {
    std::string strPath;
    EPortFailure eFailure;
  } kCases[] = {
      {"/nonexistent/tarnik-no-such-tty", EPortFailure::NoDevice},
      {pty.SlavePath(), EPortFailure::InUse},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.strPath);
    MapPort(4, c.strPath);
    CComReader reader;
    EXPECT_EQ(OpenAsDialog(reader, 4), c.eFailure);
    EXPECT_EQ(reader.Failure(), c.eFailure);
    EXPECT_FALSE(reader.IsOpen());
  }
  close(hHolder);
}

TEST(PortDiscovery, NamesAsTheListShowsThem) {
  char szRoot[] = "/tmp/tarnik-devices-XXXXXX";
  ASSERT_NE(mkdtemp(szRoot), nullptr);
  const std::filesystem::path root(szRoot);
  std::filesystem::create_directories(root / "serial" / "by-id");
  const auto byId =
      root / "serial" / "by-id" / "usb-Prolific_Technology_Inc._USB-Serial_Controller-if00-port0";
  // The target is relative to by-id, so it resolves to ttyUSB0 directly under the root. No such
  // file is created: the link dangles, and the expected label still carries the target's name.
  std::filesystem::create_symlink("../../ttyUSB0", byId);
  setenv("TARNIK_DEVICE_ROOT", szRoot, 1);

  const struct {
    std::string strName;
    std::string strLabel;
  } kCases[] = {
      {byId.string(), "Prolific Technology Inc. USB-Serial Controller (ttyUSB0)"},
      {(root / "ttyACM3").string(), "ttyACM3"},
      {"/home/me/gps-tty", "/home/me/gps-tty"},
      {"gpsd", "gpsd"},
      {"gpsd:example.org:2948", "gpsd"},
  };
  // EXPECT, not ASSERT, lets a mismatch fall through to the cleanup below, so the variable and the
  // directory do not outlive the test.
  for (const auto& c : kCases) EXPECT_EQ(tarnik::gps::DescribePortName(c.strName), c.strLabel) << c.strName;

  unsetenv("TARNIK_DEVICE_ROOT");
  std::filesystem::remove_all(root);
}

}  // namespace
