// CPU time of the serial reader's thread: while a receiver streams NMEA at
// 4800 baud (the thread must block, never poll in a loop), and after the
// receiver has gone away (it must pause, not spin).
#include "gps/com_reader.h"

#include <windows.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include <pty.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
constexpr SLineSettings kLine{4800, 8, 0, 0, 0, 0, 0};
constexpr int kBytesPerSecond = 480;  // 4800 baud, 10 bits a character
constexpr int kChunk = 4;             // what a UART's FIFO typically hands over at once

// Seconds and nanoseconds are folded into one double, so 2 s and 500000000 ns give 2.5.
double CpuSeconds(clockid_t clock) {
  timespec ts{};
  clock_gettime(clock, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// Everything but the calling thread: the benchmark runs no other threads
// than this one and the reader's.
double OtherThreadsCpuSeconds() {
  // The process clock counts every thread and the thread clock just the caller, so this must be
  // called from the thread that feeds the terminal for its own writes and drains to drop out.
  return CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
}

// A pseudo-terminal standing in for the receiver: the benchmark writes to the master and the
// reader opens the slave by strPath. If openpty fails, hMaster stays -1, which callers test before
// use.
struct BenchPty {
  int hMaster = -1;
  int hSlave = -1;
  std::string strPath;

  BenchPty() {
    char szName[256] = {};
    if (openpty(&hMaster, &hSlave, szName, nullptr, nullptr) != 0) return;
    termios tio{};
    tcgetattr(hSlave, &tio);
    // Raw mode passes bytes through unchanged and at once; the default line mode would hold each
    // chunk back until a newline, and echo it.
    cfmakeraw(&tio);
    tcsetattr(hSlave, TCSANOW, &tio);
    // A directory already set in the environment is kept. Otherwise a new one is set for the whole
    // process, so later instances reuse it. mkdtemp fills in the X's in place, hence the writable
    // array.
    if (std::getenv("XDG_CONFIG_HOME") == nullptr) {
      char szDir[] = "/tmp/tarnik-bench-XXXXXX";
      if (mkdtemp(szDir) != nullptr) setenv("XDG_CONFIG_HOME", szDir, 1);
    }
    std::error_code error;
    std::filesystem::create_directories(std::getenv("XDG_CONFIG_HOME"), error);
    strPath = szName;
  }
  ~BenchPty() {
    HangUp();
    if (hSlave >= 0) close(hSlave);
  }
  // Closing the master hangs up the slave. The reset to -1 lets the destructor call this again
  // without closing a descriptor twice.
  void HangUp() {
    if (hMaster >= 0) close(hMaster);
    hMaster = -1;
  }
};

// The bytes are discarded; just their count matters here.
std::size_t DrainLikeTheDialog(CComReader& reader) {
  std::string strReceived;
  return reader.Drain(strReceived);
}

void BM_ReaderCpuWhileStreaming(benchmark::State& state) {
  const auto duration = std::chrono::seconds(state.range(0));
  const std::string strSentence = "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47\r\n";
  for (auto _ : state) {
    BenchPty pty;
    // Declared after the terminal, so it is destroyed first, on the early return too.
    CComReader reader;
    if (pty.hMaster < 0 || reader.Open(pty.strPath, kLine) != EPortFailure::None) {
      state.SkipWithError("no pseudo-terminal");
      return;
    }
    const double dCpuBefore = OtherThreadsCpuSeconds();
    const auto start = Clock::now();
    // 1000000 * 4 / 480 gives 8333 microseconds between chunks, the fraction dropped.
    const auto chunkPeriod = std::chrono::microseconds(1000000 * kChunk / kBytesPerSecond);
    auto nextChunk = start;
    auto nextDrain = start + std::chrono::seconds(1);
    std::size_t nOffset = 0;
    int64_t nSent = 0;
    int64_t nReceived = 0;
    while (Clock::now() - start < duration) {
      std::string strChunk;
      for (int i = 0; i < kChunk; ++i, nOffset = (nOffset + 1) % strSentence.size())
        strChunk.push_back(strSentence[nOffset]);
      nSent += write(pty.hMaster, strChunk.data(), strChunk.size());
      // Stepping from the previous deadline, not from now, keeps a late wake-up from slowing the
      // average rate.
      nextChunk += chunkPeriod;
      if (Clock::now() >= nextDrain) {
        nReceived += static_cast<int64_t>(DrainLikeTheDialog(reader));
        nextDrain += std::chrono::seconds(1);
      }
      std::this_thread::sleep_until(nextChunk);
    }
    // Gives the reader time to collect the last chunks before the final count.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    nReceived += static_cast<int64_t>(DrainLikeTheDialog(reader));
    const double dSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    // Taken before Close, so shutting the reader down is not charged to streaming.
    const double dCpu = OtherThreadsCpuSeconds() - dCpuBefore;
    reader.Close();

    state.SetIterationTime(dSeconds);
    state.counters["reader_cpu_ms"] = dCpu * 1e3;
    state.counters["reader_cpu_pct"] = 100.0 * dCpu / dSeconds;
    state.counters["bytes_sent"] = static_cast<double>(nSent);
    state.counters["bytes_received"] = static_cast<double>(nReceived);
  }
}
// The argument is the streaming time in seconds.
BENCHMARK(BM_ReaderCpuWhileStreaming)->Arg(30)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

void BM_ReaderAfterReceiverGone(benchmark::State& state) {
  for (auto _ : state) {
    BenchPty pty;
    CComReader reader;
    if (pty.hMaster < 0 || reader.Open(pty.strPath, kLine) != EPortFailure::None) {
      state.SkipWithError("no pseudo-terminal");
      return;
    }
    pty.HangUp();
    // The baseline follows the hang-up, so the window covers the reader without its device.
    const double dCpuBefore = OtherThreadsCpuSeconds();
    const auto start = Clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const double dSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    const double dCpu = OtherThreadsCpuSeconds() - dCpuBefore;

    // Close is timed apart from the CPU window, showing how long stopping takes once the device is
    // gone.
    const auto closeStart = Clock::now();
    const bool bClosed = reader.Close();
    const double dCloseMs = std::chrono::duration<double, std::milli>(Clock::now() - closeStart).count();
    if (!bClosed) state.SkipWithError("Close failed");

    state.SetIterationTime(dSeconds);
    state.counters["reader_cpu_pct"] = 100.0 * dCpu / dSeconds;
    state.counters["close_ms"] = dCloseMs;
  }
}
BENCHMARK(BM_ReaderAfterReceiverGone)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
