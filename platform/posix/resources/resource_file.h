// A compiled resource file (.res) as windres and rc write it: a sequence of
// records, each a header (data size, header size, type, name, language...)
// and the data, every record DWORD-aligned, the first one empty.
#pragma once

#include <windows.h>

#include <cstddef>
#include <string>
#include <vector>

namespace tarnik::resource {

// A resource type or name: an ordinal, or a string when ordinal is absent.
struct ResourceId {
  bool isOrdinal = true;
  WORD ordinal = 0;
  std::u16string text;
};

struct ResourceEntry {
  ResourceId type;
  ResourceId name;
  WORD language = 0;
  const BYTE* data = nullptr;
  DWORD size = 0;
};

// Owns a copy of the bytes; the entries point into it. Parsing stops at the
// first record that is truncated or malformed, and keeps the ones before it.
// Bytes that do not begin with the empty record are no resource file at all.
class ResourceFile {
public:
  ResourceFile(const void* bytes, std::size_t size);
  ResourceFile(const ResourceFile&) = delete;
  ResourceFile& operator=(const ResourceFile&) = delete;

  const std::vector<ResourceEntry>& Entries() const { return m_entries; }
  bool Owns(const ResourceEntry* entry) const;

private:
  void Parse();

  std::vector<BYTE> m_bytes;
  std::vector<ResourceEntry> m_entries;
};

// The language of the executable's resource whose data holds the byte at
// data (a dialog template loaded with LockResource); 0 for other memory.
WORD LanguageOfResourceData(const void* data);

}  // namespace tarnik::resource
