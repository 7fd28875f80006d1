/*
 * Walks a binary dialog template from front to back and keeps the dialog's size and each control's
 * style, rectangle and class ordinal. Reader is a cursor with bounds checks; ReadTemplate takes
 * the header, the optional font and then the controls through it, and gives up with false at the
 * first read that fails. Fields that are not kept must still be read in order, because names vary
 * in length and what follows has no fixed offset. After a failure the caller's dialog may be
 * partly filled.
 */
#include "template_items.h"

#include <cstring>

namespace {

// Borrows the bytes, which must outlive it. m_at never passes m_size: a read or skip that would
// cross the end fails without moving.
class Reader {
public:
  Reader(const unsigned char* data, std::size_t size) : m_data(data), m_size(size) {}

  bool Word(std::uint16_t* value) { return Bytes(value, 2); }
  bool Dword(std::uint32_t* value) { return Bytes(value, 4); }
  // Signed, so the bytes FF FF give -1 and not 65535; coordinates may be negative.
  bool Short(int* value) {
    std::int16_t v;
    if (!Bytes(&v, 2)) return false;
    *value = v;
    return true;
  }
  bool Skip(std::size_t count) {
    if (m_at + count > m_size) return false;
    m_at += count;
    return true;
  }
  // A name or an ordinal: 0 for none, 0xFFFF then the ordinal, or a
  // zero-terminated UTF-16 text.
  bool NameOrOrdinal(int* ordinal) {
    std::uint16_t first;
    if (!Word(&first)) return false;
    *ordinal = 0;
    if (first == 0xFFFF) {
      std::uint16_t value;
      if (!Word(&value)) return false;
      *ordinal = value;
      return true;
    }
    // Steps over the text to its terminating zero; the ordinal stays 0, the same as for no name.
    while (first != 0)
      if (!Word(&first)) return false;
    return true;
  }
  // Counted from the template's start: at 18 it skips 2 bytes, at 20 none, since the outer
  // remainder turns 4 into 0.
  bool AlignToDword() { return Skip((4 - m_at % 4) % 4); }

private:
  bool Bytes(void* out, std::size_t count) {
    if (m_at + count > m_size) return false;
    // Copied rather than cast, as a field need not lie at an address aligned for its type.
    std::memcpy(out, m_data + m_at, count);
    m_at += count;
    return true;
  }

  const unsigned char* m_data;
  std::size_t m_size;
  std::size_t m_at = 0;
};

constexpr std::uint32_t kSetFont = 0x40;  // DS_SETFONT

}  // namespace

bool ReadTemplate(const unsigned char* data, std::size_t size, TemplateDialog* dialog) {
  Reader r(data, size);
  std::uint16_t version, signature, count;
  std::uint32_t help, exStyle, style;
  if (!r.Word(&version) || !r.Word(&signature)) return false;
  const bool extended = version == 1 && signature == 0xFFFF;
  if (extended) {
    if (!r.Dword(&help) || !r.Dword(&exStyle) || !r.Dword(&style)) return false;
  } else {
    // The older layout has no version: these two words are the style, low half first, so 0x00C0
    // and 0x80C8 make 0x80C800C0.
    style = version | (static_cast<std::uint32_t>(signature) << 16);
    if (!r.Dword(&exStyle)) return false;
  }
  int x, y, ignored;
  if (!r.Word(&count) || !r.Short(&x) || !r.Short(&y) || !r.Short(&dialog->cx) || !r.Short(&dialog->cy))
    return false;
  // Menu, window class and title.
  if (!r.NameOrOrdinal(&ignored) || !r.NameOrOrdinal(&ignored) || !r.NameOrOrdinal(&ignored)) return false;
  // The font block is there only with this style bit; misjudging it would shift every control
  // after it.
  if (style & kSetFont) {
    std::uint16_t points, weight;
    if (!r.Word(&points) || (extended && (!r.Word(&weight) || !r.Skip(2))) || !r.NameOrOrdinal(&ignored))
      return false;
  }
  dialog->items.clear();
  for (std::uint16_t i = 0; i < count; ++i) {
    TemplateItem item;
    std::uint32_t id32;
    std::uint16_t id16, extra;
    if (!r.AlignToDword()) return false;
    if (extended) {
      // The extended layout puts the style last, the older one puts it first.
      if (!r.Dword(&help) || !r.Dword(&exStyle) || !r.Dword(&item.style)) return false;
    } else if (!r.Dword(&item.style) || !r.Dword(&exStyle)) {
      return false;
    }
    if (!r.Short(&item.x) || !r.Short(&item.y) || !r.Short(&item.cx) || !r.Short(&item.cy)) return false;
    if (extended ? !r.Dword(&id32) : !r.Word(&id16)) return false;
    if (!r.NameOrOrdinal(&item.classOrdinal) || !r.NameOrOrdinal(&ignored) || !r.Word(&extra) ||
        !r.Skip(extra))
      return false;
    dialog->items.push_back(item);
  }
  return true;
}
