#pragma once

#include <cstdint>
#include <memory>
#include <string>

// A GPS receiver at the far end of a pseudo-terminal. Natively the test makes
// the terminal itself and maps ports to it in the profile; under Wine a
// driver script makes a terminal pair, maps COM1 and COM9 to one end and
// COM2 (the sending side) to the other, and names it in TARNIK_TEST_COM_TX.
class FakeReceiver {
public:
  // Both lead to this receiver, the first and the last port of the dialog.
  static constexpr int32_t kPorts[] = {1, 9};
  // Names no device.
  static constexpr int32_t kMissingPort = 8;

  FakeReceiver();
  ~FakeReceiver();
  FakeReceiver(const FakeReceiver&) = delete;
  FakeReceiver& operator=(const FakeReceiver&) = delete;

  // False when there is no terminal to test with (Wine without the driver).
  bool Available() const;
  bool Send(const std::string& strBytes);
  // False under Wine, which opens a COM port a second time although the
  // first open shared nothing (Windows refuses it).
  bool PortsAreExclusive() const;

private:
  struct Impl;
  std::unique_ptr<Impl> m_pImpl;
};
