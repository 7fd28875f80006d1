// gpsd's stream as the gpsd source cuts it: the input, in pieces whose sizes
// the first byte chooses, goes through the line filter. Whatever the cut,
// only whole sentence lines with CR LF come out, and the same ones as when
// the stream arrives in one piece.
#include "gps/gpsd_lines.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "broken invariant: %s\n", what);
  std::abort();
}

std::string Drain(CReceiveRing& ring) {
  std::string out;
  ring.Drain(out);
  return out;
}

void CheckWholeSentenceLines(const std::string& out) {
  std::size_t start = 0;
  while (start < out.size()) {
    const std::size_t end = out.find('\n', start);
    Require(end != std::string::npos, "a line without its end");
    Require(end - start >= 2, "an empty line");
    Require(out[start] == '$' || out[start] == '!', "a line that is not a sentence");
    Require(out[end - 1] == '\r', "a line end without CR");
    start = end + 1;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // Inputs stay below the longest line held, so the cut cannot change what
  // is dropped.
  if (size > CGpsdLines::kMaxLine) return 0;
  const std::size_t piece = 1 + data[0] % 64;
  const char* stream = reinterpret_cast<const char*>(data + 1);
  const std::size_t length = size - 1;

  CReceiveRing ring;
  CGpsdLines cut;
  std::string pieces;
  for (std::size_t at = 0; at < length; at += piece) {
    const std::size_t count = length - at < piece ? length - at : piece;
    cut.Feed(stream + at, count, ring);
    const std::string out = Drain(ring);
    CheckWholeSentenceLines(out);
    pieces += out;
  }

  CGpsdLines whole;
  whole.Feed(stream, length, ring);
  Require(Drain(ring) == pieces, "the cut changed the lines");
  return 0;
}
