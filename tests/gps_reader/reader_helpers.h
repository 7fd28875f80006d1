// What the reader tests do with a reader: open it as the dialog does, and
// collect the bytes it hands out.
#pragma once

#include "gps/com_reader.h"
#include "gps/port_discovery.h"

#include <chrono>
#include <map>
#include <string>
#include <thread>

// The devices the tests have put behind port numbers, as an owner maps
// them; unmapped ports keep the platform's names.
inline std::map<int32_t, std::string>& MappedPorts() {
  static std::map<int32_t, std::string> ports;
  return ports;
}

inline std::string NameOfPort(int32_t nPort) {
  const auto it = MappedPorts().find(nPort);
  return it != MappedPorts().end() ? it->second : tarnik::gps::PlatformPortName(nPort);
}

constexpr SLineSettings kDialogLine{4800, 8, 0, 0, 0, 0, 0};

inline EPortFailure OpenAsDialog(CComReader& reader, int32_t nPort) {
  return reader.Open(NameOfPort(nPort), kDialogLine);
}

// Collects what the reader hands out until nCount bytes have come or a
// generous deadline passes (only a fault makes it wait that long).
inline std::string ReadBytes(CComReader& reader, std::size_t nCount) {
  std::string strOut;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (strOut.size() < nCount && std::chrono::steady_clock::now() < deadline) {
    if (reader.Drain(strOut) == 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return strOut;
}
