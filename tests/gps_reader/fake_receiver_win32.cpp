/*
 * Sends through a COM port whose number comes from the environment, opened and set up in the
 * constructor and held until destruction. Without the variable, or when the open fails, the handle
 * stays INVALID_HANDLE_VALUE and Available reports false.
 */
#include "fake_receiver.h"

#include <windows.h>

#include <cstdlib>

struct FakeReceiver::Impl {
  HANDLE hTx = INVALID_HANDLE_VALUE;
};

FakeReceiver::FakeReceiver() : m_pImpl(std::make_unique<Impl>()) {
  const char* pszTx = std::getenv("TARNIK_TEST_COM_TX");
  if (pszTx == nullptr) return;
  const std::string strName = std::string("COM") + pszTx;
  m_pImpl->hTx = CreateFileA(strName.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
  if (m_pImpl->hTx == INVALID_HANDLE_VALUE) return;
  DCB dcb = {};
  dcb.DCBlength = sizeof dcb;
  GetCommState(m_pImpl->hTx, &dcb);
  dcb.BaudRate = 4800;
  dcb.ByteSize = 8;
  dcb.Parity = NOPARITY;
  dcb.StopBits = ONESTOPBIT;
  dcb.fBinary = 1;
  dcb.fOutX = dcb.fInX = 0;
  dcb.fOutxCtsFlow = dcb.fOutxDsrFlow = 0;
  SetCommState(m_pImpl->hTx, &dcb);
}

FakeReceiver::~FakeReceiver() {
  if (m_pImpl->hTx != INVALID_HANDLE_VALUE) CloseHandle(m_pImpl->hTx);
}

bool FakeReceiver::Available() const { return m_pImpl->hTx != INVALID_HANDLE_VALUE; }

bool FakeReceiver::Send(const std::string& strBytes) {
  DWORD dwWritten = 0;
  // A short write counts as a failure too, so true means that WriteFile took the whole string.
  return WriteFile(m_pImpl->hTx, strBytes.data(), static_cast<DWORD>(strBytes.size()), &dwWritten, nullptr) &&
         dwWritten == strBytes.size();
}

bool FakeReceiver::PortsAreExclusive() const {
  const HMODULE hNtdll = GetModuleHandleA("ntdll.dll");
  // Wine's ntdll exports wine_get_version and that of Windows does not, so finding it means
  // running under Wine.
  return hNtdll == nullptr || GetProcAddress(hNtdll, "wine_get_version") == nullptr;
}
