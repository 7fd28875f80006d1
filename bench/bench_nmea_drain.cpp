// Lines per second through the dialog's one-second drain and the NMEA
// interpreter, over every line of the receiver logs in the tree: a
// pseudo-terminal receiver fills the reader's ring, then one timer tick drains
// it, cutting lines, interpreting them and showing the fix.
#include "app/tarnik_dlg.h"
#include "bench/receiver_logs.h"
#include "platform/winapp.h"
#include "res/resource.h"
#include "settings/profile_location.h"

#include <benchmark/benchmark.h>

#include <pty.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

CTarnikDlg* g_dialog = nullptr;
int g_master = -1;

// As much as the ring holds without dropping its oldest bytes.
constexpr std::size_t kBytesPerTick = CReceiveRing::kSize - 1;

void WriteAll(const char* data, std::size_t size) {
  for (std::size_t done = 0; done < size;) {
    const ssize_t n = ::write(g_master, data + done, size - done);
    if (n <= 0) std::abort();
    done += static_cast<std::size_t>(n);
  }
}

void BM_DrainAndInterpret(benchmark::State& state) {
  const std::string logs = ReceiverLogs(TARNIK_NMEA_LOG_DIR);
  if (logs.empty()) {
    state.SkipWithError("no receiver logs in " TARNIK_NMEA_LOG_DIR);
    return;
  }
  if (g_dialog->SendDlgItemMessage(IDC_USE_GPS_TARGET, BM_GETCHECK) != BST_CHECKED)
    g_dialog->SendDlgItemMessage(IDC_USE_GPS_TARGET, BM_CLICK);
  std::size_t offset = 0;
  double lines = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // The logs over and over, one ring's worth per tick; a line cut at the
    // end of a tick is finished by the next.
    const std::size_t size = std::min(kBytesPerTick, logs.size() - offset);
    const char* const chunk = logs.data() + offset;
    offset = offset + size == logs.size() ? 0 : offset + size;
    lines += static_cast<double>(std::count(chunk, chunk + size, '\n'));
    WriteAll(chunk, size);
    for (int wait = 0; g_dialog->PendingBytes() < static_cast<int>(size); ++wait) {
      if (wait > 20000) {
        std::fprintf(stderr, "tick at %zu: %d of %zu bytes arrived\n",
                     static_cast<std::size_t>(chunk - logs.data()), g_dialog->PendingBytes(), size);
        state.SkipWithError("the receiver's bytes did not arrive");
        return;
      }
      ::usleep(200);
    }
    state.ResumeTiming();
    g_dialog->SendMessage(WM_TIMER, 1, 0);
  }
  state.counters["lines/s"] = benchmark::Counter(lines, benchmark::Counter::kIsRate);
  state.counters["lines"] = lines;
}
// The reader hands a pseudo-terminal's bytes over in pauses of 100 ms, so
// each tick waits a few of them untimed: a fixed count of ticks, two passes
// over the logs' 331 KB, keeps the run short.
BENCHMARK(BM_DrainAndInterpret)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(42);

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
  int slave = -1;
  char name[256] = {};
  if (::openpty(&g_master, &slave, name, nullptr, nullptr) != 0) return 1;
  // A private profile that maps COM1 onto the pseudo-terminal.
  char directory[] = "/tmp/tarnik-bench-XXXXXX";
  if (::mkdtemp(directory) == nullptr) return 1;
  ::setenv("XDG_CONFIG_HOME", directory, 1);
  // The program's own profile: the reader looks up its ports there.
  theApp.m_pszProfileName = TarnikProfilePath();
  theApp.SetCurrentHandles();
  ::WritePrivateProfileStringA("Ports", "COM1", name, theApp.m_pszProfileName);
  ::WritePrivateProfileStringA("GPS", "Com", "1", theApp.m_pszProfileName);
  {
    CTarnikDlg dialog(nullptr);
    g_dialog = &dialog;
    dialog.DoModal();
    g_dialog = nullptr;
  }
  ::close(slave);
  ::close(g_master);
  std::system((std::string("rm -rf ") + directory).c_str());
  return 0;
}
