// The parser of compiled resource files (.res) that the Linux build finds
// its resources in: every entry it keeps must lie whole inside the bytes.
#include "resources/resource_file.h"

#include <cstdio>
#include <cstdlib>

namespace {

void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "broken invariant: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const tarnik::resource::ResourceFile file(data, size);
  unsigned sum = 0;
  for (const auto& entry : file.Entries()) {
    Require(file.Owns(&entry), "an entry of the file is not its own");
    Require(entry.size <= size, "an entry is larger than the file");
    Require(entry.type.isOrdinal || entry.type.text.size() < size / 2, "a type name longer than the file");
    Require(entry.name.isOrdinal || entry.name.text.size() < size / 2, "a name longer than the file");
    // Every byte handed out must be readable (the sanitizer checks).
    for (DWORD i = 0; i < entry.size; ++i) sum += entry.data[i];
  }
  const tarnik::resource::ResourceEntry stranger{};
  Require(!file.Owns(&stranger), "a foreign entry counts as the file's");
  return static_cast<int>(sum & 0);
}
