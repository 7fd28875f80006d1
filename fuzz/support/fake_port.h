// The serial port of the fuzzing builds: no device, and a reader thread
// that only waits for Close. The bytes a fuzzer makes the receiver send land
// in the reader's real receive ring, in batches as the reader thread stores
// them, when the dialog's drain next reads.
#pragma once

#include "gps/com_reader.h"

#include <string_view>

namespace tarnik::fake_port {

// Makes every port of this reader open onto the fake.
void Install(CComReader& reader);

// Queues bytes that have arrived at the port since the last drain.
void Arrive(std::string_view bytes);

}  // namespace tarnik::fake_port
