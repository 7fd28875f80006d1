/*
 * Plays the receiver through one pseudo-terminal that both working ports map to, so a single Send
 * reaches whichever of them the reader has opened.
 */
#include "fake_receiver.h"

#include "posix_test_support.h"

#include <unistd.h>

struct FakeReceiver::Impl {
  TestPty pty;
};

FakeReceiver::FakeReceiver() : m_pImpl(std::make_unique<Impl>()) {
  for (const int32_t nPort : kPorts) MapPort(nPort, m_pImpl->pty.SlavePath());
  MapPort(kMissingPort, "/nonexistent/tarnik-no-such-tty");
}

FakeReceiver::~FakeReceiver() = default;

bool FakeReceiver::Available() const { return m_pImpl->pty.IsOpen(); }

bool FakeReceiver::Send(const std::string& strBytes) { return m_pImpl->pty.Write(strBytes); }

bool FakeReceiver::PortsAreExclusive() const { return true; }
