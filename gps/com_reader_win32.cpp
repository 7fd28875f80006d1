// The Win32 reader's own parts: its source (a communications port) and its
// thread.
#include "gps/com_reader.h"

#include "gps/serial_source_win32.h"

namespace {

constexpr DWORD kStopPollMs = 100;
// Eleven polls of 100 ms give the thread about 1.1 s to end by itself before StopThread terminates
// it.
constexpr int kStopPolls = 11;

}  // namespace

std::unique_ptr<CPortSource> tarnik::gps::MakeStandardSource(const std::string& strName,
                                                             const SLineSettings& line) {
  return std::make_unique<CSerialSource>(strName, line);
}

bool CComReader::StartThread() {
  m_bThreadEnded = false;
  // A promise can be fulfilled only once, so each start needs a new one, its future taken before
  // the thread exists.
  m_Begun = std::promise<bool>();
  std::future<bool> begun = m_Begun.get_future();
  m_hThread = CreateThread(nullptr, 0, &CComReader::ThreadMain, this, 0, nullptr);
  if (m_hThread == nullptr) {
    m_bThreadEnded = true;
    return false;
  }
  // Blocks until the promise is fulfilled; a created thread alone does not count as success.
  return begun.get();
}

DWORD WINAPI CComReader::ThreadMain(LPVOID pParam) {
  static_cast<CComReader*>(pParam)->RunThread();
  return 0;
}

void CComReader::StopThread() {
  if (m_hThread == nullptr) return;
  for (int i = 0; i < kStopPolls && !m_bThreadEnded && WaitForSingleObject(m_hThread, 0) != WAIT_OBJECT_0;
       ++i)
    Sleep(kStopPollMs);
  if (!m_bThreadEnded && WaitForSingleObject(m_hThread, 0) != WAIT_OBJECT_0) TerminateThread(m_hThread, 0);
  CloseHandle(m_hThread);
  // Null means no thread, so a repeated call returns at once.
  m_hThread = nullptr;
}
