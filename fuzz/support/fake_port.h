// The serial port of the fuzzing builds: no device behind it. The bytes a
// fuzzer makes the receiver send go to the reader's own thread, which stores
// them into the reader's receive ring as it stores a device's, so the
// dialog's drain reads them the way it reads a receiver's.
#pragma once

#include "gps/com_reader.h"

#include <string_view>

namespace tarnik::fake_port {

// Makes every port of this reader open onto the fake.
void Install(CComReader& reader);

// The receiver sends bytes; returns once the reader thread has stored them
// (at once, dropping them, while no port is open).
void Arrive(std::string_view bytes);

}  // namespace tarnik::fake_port
