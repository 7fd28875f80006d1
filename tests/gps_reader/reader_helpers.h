// What the reader tests do with a reader: open it as the dialog does, and
// collect the bytes it hands out.
#pragma once

#include "gps/com_reader.h"

#include <chrono>
#include <map>
#include <string>
#include <thread>

// The devices the tests have put behind port numbers, handed to every
// reader as its owner's mapping; unmapped ports keep the platform's names.
inline std::map<int32_t, std::string>& MappedPorts() {
  static std::map<int32_t, std::string> ports;
  return ports;
}

inline void UseMappedPorts(CComReader& reader) {
  reader.SetPortNames([](int32_t nPort) {
    const auto it = MappedPorts().find(nPort);
    return it != MappedPorts().end() ? it->second : std::string();
  });
}

inline int32_t OpenAsDialog(CComReader& reader, int32_t nPort) {
  UseMappedPorts(reader);
  return reader.Open(nPort, 4800, 8, 0, 0, 0, 0, 0);
}

// Collects what the reader hands out until nCount bytes have come or a
// generous deadline passes (only a fault makes it wait that long).
inline std::string ReadBytes(CComReader& reader, std::size_t nCount) {
  std::string strOut;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (strOut.size() < nCount && std::chrono::steady_clock::now() < deadline) {
    const int32_t nByte = reader.ReadByte();
    if (nByte < 0)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    else
      strOut.push_back(static_cast<char>(nByte));
  }
  return strOut;
}
