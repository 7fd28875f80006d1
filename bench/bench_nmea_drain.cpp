// Lines per second through the dialog's one-second drain and the NMEA
// interpreter, over every line of the receiver logs in the tree: a
// pseudo-terminal receiver fills the reader's ring, then one timer tick drains
// it, cutting lines, interpreting them and showing the fix. The same ticks
// without the dialog, a reader of its own drained into a cutter and an
// interpreter, show what the dialog's share is.
#include "app/tarnik_dlg.h"
#include "bench/receiver_logs.h"
#include "gps/com_reader.h"
#include "gps/line_cutter.h"
#include "gps/nmea_interpreter.h"
#include "platform/winapp.h"
#include "res/resource.h"
#include "settings/profile_location.h"

#include <benchmark/benchmark.h>

#include <pty.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>

namespace {

CTarnikDlg* g_dialog = nullptr;

// As much as the ring holds without dropping its oldest bytes.
constexpr std::size_t kBytesPerTick = CReceiveRing::kSize - 1;

// A pseudo-terminal receiver.
struct Receiver {
  int nMaster = -1;
  int nSlave = -1;
  char szName[256] = {};

  Receiver() = default;
  Receiver(const Receiver&) = delete;
  Receiver& operator=(const Receiver&) = delete;
  bool Open() { return ::openpty(&nMaster, &nSlave, szName, nullptr, nullptr) == 0; }
  ~Receiver() {
    if (nSlave >= 0) ::close(nSlave);
    if (nMaster >= 0) ::close(nMaster);
  }
};
Receiver g_dialogReceiver;

void WriteAll(int master, const char* data, std::size_t size) {
  for (std::size_t done = 0; done < size;) {
    const ssize_t n = ::write(master, data + done, size - done);
    if (n <= 0) std::abort();
    done += static_cast<std::size_t>(n);
  }
}

// Runs the benchmark's ticks: the logs over and over, one ring's worth per
// tick, each written untimed to the receiver and waited for until the reader
// holds all of it; then tick() is timed. A line cut at the end of a tick is
// finished by the next.
void RunTicks(benchmark::State& state, int master, const std::function<int()>& pending,
              const std::function<void()>& tick) {
  const std::string logs = ReceiverLogs(TARNIK_NMEA_LOG_DIR);
  if (logs.empty()) {
    state.SkipWithError("no receiver logs in " TARNIK_NMEA_LOG_DIR);
    return;
  }
  std::size_t offset = 0;
  double lines = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const std::size_t size = std::min(kBytesPerTick, logs.size() - offset);
    const char* const chunk = logs.data() + offset;
    offset = offset + size == logs.size() ? 0 : offset + size;
    lines += static_cast<double>(std::count(chunk, chunk + size, '\n'));
    WriteAll(master, chunk, size);
    for (int wait = 0; pending() < static_cast<int>(size); ++wait) {
      if (wait > 20000) {
        std::fprintf(stderr, "tick at %zu: %d of %zu bytes arrived\n",
                     static_cast<std::size_t>(chunk - logs.data()), pending(), size);
        state.SkipWithError("the receiver's bytes did not arrive");
        return;
      }
      ::usleep(200);
    }
    state.ResumeTiming();
    tick();
  }
  state.counters["lines/s"] = benchmark::Counter(lines, benchmark::Counter::kIsRate);
  state.counters["lines"] = lines;
}

void BM_DrainAndInterpret(benchmark::State& state) {
  if (g_dialog->SendDlgItemMessage(IDC_USE_GPS_TARGET, BM_GETCHECK) != BST_CHECKED)
    g_dialog->SendDlgItemMessage(IDC_USE_GPS_TARGET, BM_CLICK);
  RunTicks(
      state, g_dialogReceiver.nMaster, [] { return g_dialog->PendingBytes(); },
      [] { g_dialog->SendMessage(WM_TIMER, 1, 0); });
}
// The reader hands a pseudo-terminal's bytes over in pauses of 100 ms, so
// each tick waits a few of them untimed: a fixed count of ticks, two passes
// over the logs' 331 KB, keeps the run short.
BENCHMARK(BM_DrainAndInterpret)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(42);

// The dialog's tick without the dialog: the fix ages, the ring is drained,
// its lines are cut and interpreted; nothing is shown.
void BM_DrainAndInterpretWithoutDialog(benchmark::State& state) {
  Receiver receiver;
  CComReader reader;
  if (!receiver.Open() || reader.Open(receiver.szName, SLineSettings{}) != EPortFailure::None) {
    state.SkipWithError("no pseudo-terminal receiver");
    return;
  }
  CLineCutter cutter;
  CNmeaInterpreter interpreter;
  int fixes = 0;
  RunTicks(
      state, receiver.nMaster, [&reader] { return reader.Pending(); },
      [&] {
        fixes += interpreter.Tick().bFix;
        std::string received;
        reader.Drain(received);
        cutter.Cut(received,
                   [&](std::string_view line) { fixes += interpreter.InterpretLine(line, true).bFix; });
        benchmark::DoNotOptimize(fixes);
      });
}
BENCHMARK(BM_DrainAndInterpretWithoutDialog)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(42);

class BenchApp : public CWinApp {
public:
  BOOL OnModalIdle(CDialog* dialog, LONG) override {
    if (dialog != g_dialog) return FALSE;
    benchmark::RunSpecifiedBenchmarks();
    g_dialog->EndDialog(IDCANCEL);
    return FALSE;
  }
};
BenchApp theApp;

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (!g_dialogReceiver.Open()) return 1;
  // A private profile that maps COM1 onto the pseudo-terminal. In memory
  // where the system has it: the dialog saves My QTH every five ticks, and a
  // shared disk's sync latency would swamp the CPU work the figure is about
  // (gpsdecode, its peer, is measured in CPU time).
  struct stat shm {};
  std::string directory = ::stat("/dev/shm", &shm) == 0 && S_ISDIR(shm.st_mode) ? "/dev/shm" : "/tmp";
  directory += "/tarnik-bench-XXXXXX";
  if (::mkdtemp(directory.data()) == nullptr) return 1;
  ::setenv("XDG_CONFIG_HOME", directory.c_str(), 1);
  // The program's own profile: the reader looks up its ports there.
  theApp.m_pszProfileName = TarnikProfilePath();
  theApp.SetCurrentHandles();
  ::WritePrivateProfileStringA("Ports", "COM1", g_dialogReceiver.szName, theApp.m_pszProfileName);
  ::WritePrivateProfileStringA("GPS", "Com", "1", theApp.m_pszProfileName);
  {
    CTarnikDlg dialog(nullptr);
    g_dialog = &dialog;
    dialog.DoModal();
    g_dialog = nullptr;
  }
  std::system(("rm -rf " + directory).c_str());
  return 0;
}
