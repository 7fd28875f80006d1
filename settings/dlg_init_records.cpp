#include "settings/dlg_init_records.h"

#include "platform/win32.h"

#include <algorithm>

namespace {

constexpr std::size_t kRecordHeaderSize = 8;    // id, message, length
constexpr unsigned kOldListAddString = 0x0401;  // of the 16-bit platform
constexpr unsigned kOldComboAddString = 0x0403;
constexpr unsigned kComboExInsertItem = 0x1234;

template <class T>
T ReadLittleEndian(const std::uint8_t* at) {
  T value = 0;
  for (std::size_t i = 0; i < sizeof(T); ++i) value |= static_cast<T>(T{at[i]} << (8 * i));
  return value;
}

// What the record's message becomes; 0 for a message to skip.
unsigned TranslatedMessage(unsigned message) {
  switch (message) {
    case kOldListAddString:
    case LB_ADDSTRING:
      return LB_ADDSTRING;
    case kOldComboAddString:
    case CB_ADDSTRING:
      return CB_ADDSTRING;
    case kComboExInsertItem:
      return CBEM_INSERTITEMA;
    default:
      return 0;
  }
}

}  // namespace

bool ReadDlgInitRecords(const void* data, std::size_t size,
                        const std::function<bool(const SDlgInitRecord&)>& onRecord) {
  if (data == nullptr) return true;
  const auto* const bytes = static_cast<const std::uint8_t*>(data);
  std::size_t offset = 0;
  // The data end with a zero id; reaching their end exactly ends them too.
  while (size - offset >= sizeof(std::uint16_t)) {
    const auto id = ReadLittleEndian<std::uint16_t>(bytes + offset);
    if (id == 0) return true;
    if (size - offset < kRecordHeaderSize) return false;
    const unsigned message = ReadLittleEndian<std::uint16_t>(bytes + offset + 2);
    const auto length = ReadLittleEndian<std::uint32_t>(bytes + offset + 4);
    offset += kRecordHeaderSize;
    if (size - offset < length) return false;
    const char* const text = reinterpret_cast<const char*>(bytes + offset);
    offset += length;

    const unsigned translated = TranslatedMessage(message);
    if (translated == 0) continue;
    // A copy ends the text even when the record's own zero is missing.
    if (!onRecord({id, translated, std::string(text, std::find(text, text + length, '\0'))})) return false;
  }
  return size - offset != 1;  // half an id
}
