// A Win32 communications port as a reader's source, opened without sharing
// for overlapped I/O; reopened by the same name, with the settings of the
// first open, after its device has gone away.
#pragma once

#include "gps/port_source.h"

#include <windows.h>

#include <atomic>
#include <string>

class CSerialSource final : public CPortSource {
public:
  CSerialSource(std::string strDevice, const SLineSettings& line);
  ~CSerialSource() override;
  CSerialSource(const CSerialSource&) = delete;
  CSerialSource& operator=(const CSerialSource&) = delete;

  EPortFailure Connect() override;
  void Shut() override;
  EReceive Receive(CReceiveRing& ring, const CStopSignal& stop) override;
  bool BeginThread() override;
  void EndThread() override;
  void Interrupt() override;

private:
  EPortFailure OpenFirst();
  EPortFailure Reopen();
  bool ApplySettings(HANDLE hCom) const;
  void Drain(HANDLE hCom, CReceiveRing& ring);

  std::string m_strDevice;
  SLineSettings m_Line;
  // Swapped by the reader thread when a vanished device returns, read by
  // Interrupt on the owner's thread.
  std::atomic<HANDLE> m_hCom{INVALID_HANDLE_VALUE};
  DCB m_dcb = {};
  bool m_bOpened = false;
  OVERLAPPED m_ovRead = {};
  OVERLAPPED m_ovWrite = {};
  // The thread's own event, for its overlapped waits.
  HANDLE m_hWaitEvent = nullptr;
};

// The reason for a GetLastError() of CreateFileA.
namespace tarnik::gps {
EPortFailure FailureOfError(DWORD dwError);
}  // namespace tarnik::gps
