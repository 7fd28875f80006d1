/*
 * Turns the bytes of a resource file into a list of entries, in one pass made by the constructor.
 * Parse reads each record twice over: first the two sizes, with a reader bounded by the whole
 * buffer, then the type, name and remaining fields, with a reader bounded by that record's own
 * header. A read that would cross its bound yields nullopt, which ends the parse. The entries hold
 * pointers into the copied bytes, so neither vector may change once the constructor is done. Owns
 * works on addresses alone and can be asked about an arbitrary pointer.
 */
#include "resources/resource_file.h"

#include <cstring>
#include <optional>

namespace tarnik::resource {
namespace {

// Reads little-endian fields within [pos, end), never past it.
class HeaderReader {
public:
  HeaderReader(const BYTE* base, std::size_t pos, std::size_t end) : m_base(base), m_pos(pos), m_end(end) {}

  std::optional<WORD> Word() {
    // Needs m_pos <= m_end, or the unsigned difference would wrap; the constructor's caller has to
    // ensure it, and the methods here preserve it.
    if (m_end - m_pos < 2) return std::nullopt;
    const WORD value = static_cast<WORD>(m_base[m_pos] | (m_base[m_pos + 1] << 8));
    m_pos += 2;
    return value;
  }

  // The low word comes first: bytes 78 56 34 12 give 0x5678, then 0x1234, combined to 0x12345678.
  std::optional<DWORD> Dword() {
    const auto low = Word();
    if (!low) return std::nullopt;
    const auto high = Word();
    if (!high) return std::nullopt;
    return static_cast<DWORD>(*low | (static_cast<DWORD>(*high) << 16));
  }

  // 0xFFFF and an ordinal, or a zero-terminated UTF-16 string.
  std::optional<ResourceId> Id() {
    auto first = Word();
    if (!first) return std::nullopt;
    ResourceId id;
    if (*first == 0xFFFF) {
      const auto ordinal = Word();
      if (!ordinal) return std::nullopt;
      id.ordinal = *ordinal;
      return id;
    }
    id.isOrdinal = false;
    while (*first != 0) {
      id.text.push_back(static_cast<char16_t>(*first));
      first = Word();
      // The text must reach its zero word inside the header; running out of bytes fails the whole
      // id.
      if (!first) return std::nullopt;
    }
    return id;
  }

  bool AlignDword() {
    // Rounds the offset in the buffer, not in the record, up to a multiple of 4: 14 becomes 16,
    // and 16 stays. Both views agree because Parse starts records at multiples of 4.
    const std::size_t aligned = (m_pos + 3) & ~static_cast<std::size_t>(3);
    if (aligned > m_end) return false;
    m_pos = aligned;
    return true;
  }

private:
  const BYTE* m_base;
  std::size_t m_pos;
  std::size_t m_end;
};

bool IsEmptyRecord(const ResourceEntry& entry) {
  return entry.size == 0 && entry.type.isOrdinal && entry.type.ordinal == 0 && entry.name.isOrdinal &&
         entry.name.ordinal == 0;
}

}  // namespace

ResourceFile::ResourceFile(const void* bytes, std::size_t size) {
  if (bytes != nullptr && size > 0) {
    const auto* begin = static_cast<const BYTE*>(bytes);
    m_bytes.assign(begin, begin + size);
  }
  Parse();
}

bool ResourceFile::Owns(const ResourceEntry* entry) const {
  if (m_entries.empty()) return false;
  const ResourceEntry* first = m_entries.data();
  const ResourceEntry* last = first + m_entries.size();
  // Compare as integers: relational operators on unrelated pointers are unspecified.
  const auto at = reinterpret_cast<std::uintptr_t>(entry);
  // The remainder test rejects an address that falls inside an entry instead of at its start.
  return at >= reinterpret_cast<std::uintptr_t>(first) && at < reinterpret_cast<std::uintptr_t>(last) &&
         (at - reinterpret_cast<std::uintptr_t>(first)) % sizeof(ResourceEntry) == 0;
}

void ResourceFile::Parse() {
  const std::size_t size = m_bytes.size();
  const BYTE* base = m_bytes.data();
  std::size_t pos = 0;
  bool first = true;
  // pos <= size holds at each test, so the subtraction cannot wrap, and 8 remaining bytes
  // guarantee that both unchecked Dword reads below succeed.
  while (size - pos >= 8) {
    HeaderReader fixed(base, pos, size);
    const DWORD dataSize = *fixed.Dword();
    const DWORD headerSize = *fixed.Dword();
    // Sizes are compared with what is left instead of being added to pos first, so a huge value
    // cannot overflow its way past the test.
    if (headerSize < 8 || headerSize > size - pos) break;
    const std::size_t dataStart = pos + headerSize;
    if (dataSize > size - dataStart) break;

    HeaderReader header(base, pos + 8, dataStart);
    const auto type = header.Id();
    const auto name = type ? header.Id() : std::nullopt;
    if (!name || !header.AlignDword()) break;
    const auto dataVersion = header.Dword();
    const auto memoryFlags = header.Word();
    const auto language = header.Word();
    const auto version = header.Dword();
    const auto characteristics = header.Dword();
    if (!dataVersion || !memoryFlags || !language || !version || !characteristics) break;

    ResourceEntry entry{*type, *name, *language, base + dataStart, dataSize};
    if (first) {
      if (!IsEmptyRecord(entry)) break;
      first = false;
    } else if (!IsEmptyRecord(entry)) {
      m_entries.push_back(std::move(entry));
    }
    // Records start on DWORD boundaries; padding past the end is fine.
    const std::size_t next = dataStart + dataSize;
    // The outer modulo keeps an aligned end where it is: 30 moves to 32, while 32 stays 32 and
    // does not become 36.
    pos = next + ((4 - next % 4) % 4);
    // A last record without its padding lands here, already stored; leaving now keeps size - pos
    // from wrapping.
    if (pos > size) break;
  }
}

}  // namespace tarnik::resource
