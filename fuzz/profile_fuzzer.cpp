// The private profile functions on a file made from the input: every
// section and entry it names is read back with buffers of several sizes,
// an entry is written, and nothing else may change by it.
#include "text/codepage_utf.h"
#include "profile/profile_document.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

constexpr std::size_t kMaxNames = 8;
constexpr DWORD kBufferSizes[] = {1, 2, 7, 4096};
constexpr DWORD kNameListSize = 65536;

void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "broken invariant: %s\n", what);
  std::abort();
}

// A RAM-backed file of its own per process: the writes replace it with
// fsync, which costs nothing there.
const std::string& ProfilePath() {
  static const std::string path = [] {
    std::string directory =
        (access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") + std::string("/tarnik-fuzz-XXXXXX");
    if (mkdtemp(directory.data()) == nullptr) std::abort();
    static std::string removeOnExit;
    removeOnExit = directory;
    std::atexit([] {
      std::remove((removeOnExit + "/profile.ini").c_str());
      rmdir(removeOnExit.c_str());
    });
    return directory + "/profile.ini";
  }();
  return path;
}

void WriteFile(const std::uint8_t* data, std::size_t size) {
  FILE* file = std::fopen(ProfilePath().c_str(), "wb");
  Require(file != nullptr, "cannot write the profile");
  if (size > 0) std::fwrite(data, 1, size, file);
  std::fclose(file);
}

// A double-zero-terminated list as returned by the name queries.
std::vector<std::string> NameList(LPCSTR section) {
  std::vector<char> buffer(kNameListSize, '\x7f');
  const DWORD length =
      GetPrivateProfileStringA(section, nullptr, "", buffer.data(), kNameListSize, ProfilePath().c_str());
  Require(length < kNameListSize && buffer[length] == '\0', "a name list without its end");
  std::vector<std::string> names;
  for (std::size_t at = 0; at < length && names.size() < kMaxNames;) {
    names.emplace_back(buffer.data() + at);
    at += names.back().size() + 1;
  }
  return names;
}

std::string Value(const std::string& section, const std::string& key, bool everySize = true) {
  std::string full;
  for (const DWORD size : kBufferSizes) {
    if (!everySize && size != kBufferSizes[std::size(kBufferSizes) - 1]) continue;
    std::vector<char> buffer(size + 1, '\x7f');
    const DWORD length = GetPrivateProfileStringA(section.c_str(), key.c_str(), "default", buffer.data(),
                                                  size, ProfilePath().c_str());
    Require(length < size && buffer[length] == '\0' && buffer[size] == '\x7f', "a value overran its buffer");
    if (size == kBufferSizes[std::size(kBufferSizes) - 1]) full.assign(buffer.data(), length);
  }
  if (everySize) GetPrivateProfileIntA(section.c_str(), key.c_str(), -1, ProfilePath().c_str());
  return full;
}

using Entries = std::vector<std::pair<std::pair<std::string, std::string>, std::string>>;

Entries ReadAll() {
  Entries entries;
  // The lines before the first header form a section without a name.
  std::vector<std::string> sections = NameList(nullptr);
  sections.insert(sections.begin(), "");
  for (const std::string& section : sections) {
    for (const std::string& key : NameList(section.c_str()))
      entries.push_back({{section, key}, Value(section, key)});
  }
  return entries;
}

// As the profile functions compare names: blanks around them do not count.
bool SameName(const std::string& a, const char* b) {
  return tarnik::codepage::EqualsIgnoreCaseUtf8(tarnik::profile::TrimBlanks(a), b);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // The document keeps every byte it does not change.
  Require(tarnik::profile::ProfileDocument::Parse(text).Serialize() == text, "parsing loses bytes");

  WriteFile(data, size);
  const Entries before = ReadAll();
  Value("GPS", "MyLat");
  Value("Ports", "COM1");

  Require(WritePrivateProfileStringA("GPS", "MyLat", "12.5", ProfilePath().c_str()) == TRUE,
          "a write failed");
  Require(Value("GPS", "MyLat") == "12.5", "the written value does not read back");
  for (const auto& [name, value] : before) {
    if (SameName(name.first, "GPS") && SameName(name.second, "MyLat")) continue;
    Require(Value(name.first, name.second, false) == value, "writing one entry changed another");
  }
  return 0;
}
