// The Win32 reader's own parts: its source (a communications port) and its
// thread.
#include "gps/com_reader.h"

#include "gps/serial_source_win32.h"

namespace {

constexpr DWORD kStopPollMs = 100;
constexpr int kStopPolls = 11;
// Lets a thread that gives up at its start do so before Open returns.
constexpr DWORD kStartSettleMs = 100;

}  // namespace

std::unique_ptr<CPortSource> tarnik::gps::MakeStandardSource(const std::string& strName,
                                                             const SLineSettings& line) {
  return std::make_unique<CSerialSource>(strName, line);
}

int32_t CComReader::StartThread() {
  m_bThreadEnded = false;
  m_Begun = std::promise<bool>();
  m_hThread = CreateThread(nullptr, 0, &CComReader::ThreadMain, this, 0, nullptr);
  if (m_hThread == nullptr) {
    m_bThreadEnded = true;
    return 4;
  }
  Sleep(kStartSettleMs);
  return m_nPort < 0 ? 99 : 0;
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
  m_hThread = nullptr;
}

void CComReader::ReportThreadFailure() {
  MessageBoxA(nullptr, "Failed to create event for thread!", "Error", MB_ICONEXCLAMATION | MB_OK);
}
