// Lines per second through the dialog's one-second drain and the NMEA
// interpreter: a pseudo-terminal receiver fills the reader's ring, then one
// timer tick drains it, cutting lines and interpreting them.
#include "app/profile_name.h"
#include "app/tarnik_dlg.h"
#include "platform/winapp.h"

#include <benchmark/benchmark.h>

#include <pty.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

CTarnikDlg* g_dialog = nullptr;
int g_master = -1;

// A second of a busy receiver: fixes, satellites and a waypoint.
std::string SampleBurst() {
  return "$GPGGA,101530.00,5026.2500,N,03027.5000,E,1,07,1.0,135.4,M,,M,,*47\r\n"
         "$GPGLL,5026.2600,N,03027.5100,E,101531,A*2C\r\n"
         "$GPGSV,3,1,12,05,40,083,30,07,40,083,31,09,40,083,,11,40,083,32*70\r\n"
         "$GPGSV,3,2,12,13,40,083,30,15,40,083,31,17,40,083,,19,40,083,32*70\r\n"
         "$GPGSV,3,3,12,21,40,083,30,23,40,083,31,25,40,083,,27,40,083,32*70\r\n"
         "$GPRMC,101530.00,A,5026.2500,N,03027.5000,E,0.0,0.0,221226,,,A*6C\r\n"
         "$GPRMB,A,0.66,L,003,004,4917.24,N,12309.57,W,001.3,052.5,000.5,V*20\r\n";
}

void WriteAll(const std::string& data) {
  for (std::size_t done = 0; done < data.size();) {
    const ssize_t n = ::write(g_master, data.data() + done, data.size() - done);
    if (n <= 0) std::abort();
    done += static_cast<std::size_t>(n);
  }
}

void BM_DrainAndInterpret(benchmark::State& state) {
  // Just under the ring's 16,384 bytes, in whole bursts.
  const std::string burst = SampleBurst();
  std::string block;
  while (block.size() + burst.size() < 16000) block += burst;
  const int linesPerBlock = 7 * static_cast<int>(block.size() / burst.size());
  g_dialog->m_bUseGpsTarget = TRUE;
  for (auto _ : state) {
    state.PauseTiming();
    WriteAll(block);
    for (int wait = 0; g_dialog->m_Com.Pending() < static_cast<int>(block.size()); ++wait) {
      if (wait > 20000) {
        state.SkipWithError("the receiver's bytes did not arrive");
        return;
      }
      ::usleep(200);
    }
    state.ResumeTiming();
    g_dialog->SendMessage(WM_TIMER, 1, 0);
  }
  state.counters["lines/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * linesPerBlock, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DrainAndInterpret)->Unit(benchmark::kMillisecond)->UseRealTime();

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
  theApp.m_pszProfileName = kTarnikProfileName;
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
