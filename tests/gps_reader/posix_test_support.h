#pragma once

#include "reader_helpers.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

// Keeps the tests off the user's own profile when run outside ctest.
inline void EnsurePrivateConfigHome() {
  if (std::getenv("XDG_CONFIG_HOME") == nullptr) {
    static std::string strDir = [] {
      char szTemplate[] = "/tmp/tarnik-gps-test-XXXXXX";
      const char* pszDir = mkdtemp(szTemplate);
      return std::string(pszDir != nullptr ? pszDir : "/tmp");
    }();
    setenv("XDG_CONFIG_HOME", strDir.c_str(), 1);
  }
  std::error_code error;
  std::filesystem::create_directories(std::getenv("XDG_CONFIG_HOME"), error);
}

// Points COMn at a device path, as the dialog maps a receiver.
inline void MapPort(int32_t nPort, const std::string& strPath) { MappedPorts()[nPort] = strPath; }

// A pseudo-terminal whose master plays the receiver. The slave stays open
// here too, so that the terminal lives while readers come and go.
class TestPty {
public:
  TestPty() {
    char szName[256] = {};
    if (openpty(&m_hMaster, &m_hSlave, szName, nullptr, nullptr) != 0) return;
    m_strSlavePath = szName;
    termios tio{};
    tcgetattr(m_hSlave, &tio);
    cfmakeraw(&tio);
    tcsetattr(m_hSlave, TCSANOW, &tio);
  }
  ~TestPty() {
    HangUp();
    if (m_hSlave >= 0) close(m_hSlave);
  }
  TestPty(const TestPty&) = delete;
  TestPty& operator=(const TestPty&) = delete;

  bool IsOpen() const { return m_hMaster >= 0; }
  const std::string& SlavePath() const { return m_strSlavePath; }

  bool Write(const std::string& strBytes) const {
    std::size_t nDone = 0;
    while (nDone < strBytes.size()) {
      const ssize_t n = write(m_hMaster, strBytes.data() + nDone, strBytes.size() - nDone);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      nDone += static_cast<std::size_t>(n);
    }
    return true;
  }

  // The receiver goes away: closing the master hangs up the slave.
  void HangUp() {
    if (m_hMaster >= 0) {
      close(m_hMaster);
      m_hMaster = -1;
    }
  }

private:
  int m_hMaster = -1;
  int m_hSlave = -1;
  std::string m_strSlavePath;
};
