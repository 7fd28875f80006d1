// The private profile functions' reading and writing on a profile text made
// from the input, without its file: every section and entry it names is read
// back with buffers of several sizes, an entry is written, and once the text
// is read again nothing else may have changed by it.
#include "text/codepage_utf.h"
#include "profile/profile_document.h"
#include "profile/profile_query.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using tarnik::profile::ProfileDocument;
using tarnik::profile::QueryProfileInt;
using tarnik::profile::QueryProfileString;

constexpr std::size_t kMaxNames = 8;
constexpr DWORD kBufferSizes[] = {1, 2, 7, 4096};
constexpr DWORD kNameListSize = 65536;

void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "broken invariant: %s\n", what);
  std::abort();
}

// A double-zero-terminated list as returned by the name queries.
std::vector<std::string> NameList(const ProfileDocument& profile, LPCSTR section) {
  static std::vector<char> buffer(kNameListSize);
  buffer.assign(kNameListSize, '\x7f');
  const DWORD length = QueryProfileString(profile, section, nullptr, "", buffer.data(), kNameListSize);
  Require(length < kNameListSize && buffer[length] == '\0', "a name list without its end");
  std::vector<std::string> names;
  for (std::size_t at = 0; at < length && names.size() < kMaxNames;) {
    names.emplace_back(buffer.data() + at);
    at += names.back().size() + 1;
  }
  return names;
}

std::string Value(const ProfileDocument& profile, const std::string& section, const std::string& key,
                  bool everySize = true) {
  constexpr DWORD kFullSize = kBufferSizes[std::size(kBufferSizes) - 1];
  std::string full;
  for (const DWORD size : kBufferSizes) {
    if (!everySize && size != kFullSize) continue;
    std::vector<char> buffer(size + 1, '\x7f');
    const DWORD length =
        QueryProfileString(profile, section.c_str(), key.c_str(), "default", buffer.data(), size);
    Require(length < size && buffer[length] == '\0' && buffer[size] == '\x7f', "a value overran its buffer");
    if (size == kFullSize) full.assign(buffer.data(), length);
  }
  if (everySize) QueryProfileInt(profile, section, key, -1);
  return full;
}

using Entries = std::vector<std::pair<std::pair<std::string, std::string>, std::string>>;

Entries ReadAll(const ProfileDocument& profile) {
  Entries entries;
  // The lines before the first header form a section without a name.
  std::vector<std::string> sections = NameList(profile, nullptr);
  sections.insert(sections.begin(), "");
  for (const std::string& section : sections) {
    for (const std::string& key : NameList(profile, section.c_str()))
      entries.push_back({{section, key}, Value(profile, section, key)});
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
  ProfileDocument profile = ProfileDocument::Parse(text);
  // The document keeps every byte it does not change.
  Require(profile.Serialize() == text, "parsing loses bytes");

  const Entries before = ReadAll(profile);
  Value(profile, "GPS", "MyLat");
  Value(profile, "Ports", "COM1");

  // What the write would leave in the file, read as the next call reads it.
  profile.SetValue("GPS", "MyLat", "12.5");
  const ProfileDocument written = ProfileDocument::Parse(profile.Serialize());
  Require(Value(written, "GPS", "MyLat") == "12.5", "the written value does not read back");
  for (const auto& [name, value] : before) {
    if (SameName(name.first, "GPS") && SameName(name.second, "MyLat")) continue;
    Require(Value(written, name.first, name.second, false) == value, "writing one entry changed another");
  }
  return 0;
}
