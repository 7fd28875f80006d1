// The serial port of the fuzzing builds: no device and no reader thread. The
// bytes a fuzzer makes the receiver send land in the reader's real receive
// ring, in batches as the reader thread stores them, when the dialog's drain
// next reads.
#pragma once

#include <string_view>

namespace fake_port {

// Queues bytes that have arrived at the port since the last drain.
void Arrive(std::string_view bytes);

}  // namespace fake_port
