/*
 * Turns the bytes of a binary dialog template, classic or extended, into a DialogTemplateData with
 * UTF-8 strings. ParseDialogTemplate reads the header and then hands the same TemplateReader to
 * ParseItem for each control, so the reader's offset is the shared state and fields must be read
 * in exactly their stored order. The reader checks the remaining size before it touches a byte,
 * and a failed read ends the parse. The caller's result is written only after the last item has
 * parsed.
 */
#include "dialog/dialog_template.h"

#include "win32_user.h"

#include <utility>

namespace tarnik::posix_user {

namespace {

constexpr DWORD kExtendedSignature = 0xFFFF0001;  // dlgVer 1, signature 0xFFFF

// A cursor over bytes it does not own, so the buffer must outlive it. A failed compound read can
// leave the offset partly advanced, for instance after a Dword's low half; the parse has to be
// abandoned then, not retried.
class TemplateReader {
public:
  TemplateReader(const BYTE* data, std::size_t size) : m_pData(data), m_nSize(size) {}

  bool Word(WORD* value) {
    // Comparing by subtraction, after checking the offset, avoids the overflow that adding a large
    // count to the offset could cause.
    if (m_nOffset > m_nSize || m_nSize - m_nOffset < 2) return false;
    *value = static_cast<WORD>(m_pData[m_nOffset] | (m_pData[m_nOffset + 1] << 8));
    m_nOffset += 2;
    return true;
  }
  bool Dword(DWORD* value) {
    WORD low, high;
    if (!Word(&low) || !Word(&high)) return false;
    *value = static_cast<DWORD>(low) | (static_cast<DWORD>(high) << 16);
    return true;
  }
  bool Short(short* value) {
    WORD raw;
    if (!Word(&raw)) return false;
    *value = static_cast<short>(raw);
    return true;
  }
  bool Byte(BYTE* value) {
    if (m_nOffset >= m_nSize) return false;
    *value = m_pData[m_nOffset++];
    return true;
  }
  bool Bytes(std::size_t count, std::vector<BYTE>* out) {
    if (m_nOffset > m_nSize || m_nSize - m_nOffset < count) return false;
    out->assign(m_pData + m_nOffset, m_pData + m_nOffset + count);
    m_nOffset += count;
    return true;
  }
  bool String(std::string* text) {
    std::u16string units;
    for (;;) {
      WORD unit;
      if (!Word(&unit)) return false;
      if (unit == 0) break;
      units.push_back(static_cast<char16_t>(unit));
    }
    *text = Utf16ToUtf8(units);
    return true;
  }
  // A menu, class or title field: 0x0000 none, 0xFFFF and an ordinal, or a string.
  bool Name(TemplateName* name) {
    WORD first;
    if (!Word(&first)) return false;
    *name = TemplateName{};
    if (first == 0) return true;
    name->present = true;
    if (first == 0xFFFF) {
      name->isOrdinal = true;
      return Word(&name->ordinal);
    }
    // The word just read is the string's first character, so step back and let String read it
    // again.
    m_nOffset -= 2;
    return String(&name->text);
  }
  // Items start on a DWORD boundary of the template.
  bool AlignToDword() {
    // Rounds up to a multiple of four, counted from the start of the template, not from the memory
    // address: 37 becomes 40, and 40 stays.
    const std::size_t aligned = (m_nOffset + 3) & ~static_cast<std::size_t>(3);
    if (aligned > m_nSize) return false;
    m_nOffset = aligned;
    return true;
  }

private:
  const BYTE* m_pData;
  std::size_t m_nSize;
  std::size_t m_nOffset = 0;
};

bool ParseItem(TemplateReader& in, bool extended, DialogItemTemplate* item) {
  if (!in.AlignToDword()) return false;
  // The extended layout puts a help id first and swaps the two style fields; its control id is
  // also a DWORD where the classic one is a WORD.
  if (extended) {
    if (!in.Dword(&item->helpId) || !in.Dword(&item->exStyle) || !in.Dword(&item->style)) return false;
  } else if (!in.Dword(&item->style) || !in.Dword(&item->exStyle)) {
    return false;
  }
  if (!in.Short(&item->x) || !in.Short(&item->y) || !in.Short(&item->cx) || !in.Short(&item->cy))
    return false;
  if (extended) {
    if (!in.Dword(&item->id)) return false;
  } else {
    WORD id;
    if (!in.Word(&id)) return false;
    item->id = id;
  }
  WORD extra;
  return in.Name(&item->className) && in.Name(&item->title) && in.Word(&extra) &&
         in.Bytes(extra, &item->creationData);
}

}  // namespace

std::string Utf16ToUtf8(const std::u16string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600, written as
      // F0 9F 98 80.
      c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = 0xFFFD;
    }
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (c >> 18)));
      out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

bool ParseDialogTemplate(const void* data, std::size_t size, DialogTemplateData* result) {
  if (!data || !result) return false;
  TemplateReader in(static_cast<const BYTE*>(data), size);
  DialogTemplateData t;
  DWORD first;
  if (!in.Dword(&first)) return false;
  WORD count;
  t.extended = first == kExtendedSignature;
  if (t.extended) {
    if (!in.Dword(&t.helpId) || !in.Dword(&t.exStyle) || !in.Dword(&t.style)) return false;
  } else {
    // A classic template has no signature, so the DWORD already read is its style.
    t.style = first;
    if (!in.Dword(&t.exStyle)) return false;
  }
  if (!in.Word(&count) || !in.Short(&t.x) || !in.Short(&t.y) || !in.Short(&t.cx) || !in.Short(&t.cy))
    return false;
  if (!in.Name(&t.menu) || !in.Name(&t.className) || !in.String(&t.title)) return false;
  // The font fields are stored only with this style bit; reading them without it would consume the
  // first item's bytes.
  t.hasFont = (t.style & DS_SETFONT) != 0;
  if (t.hasFont) {
    if (!in.Word(&t.pointSize)) return false;
    if (t.extended) {
      BYTE italic;
      if (!in.Word(&t.weight) || !in.Byte(&italic) || !in.Byte(&t.charset)) return false;
      t.italic = italic != 0;
    }
    if (!in.String(&t.faceName)) return false;
  }
  // One item at a time: a large count on a short template costs nothing.
  for (WORD i = 0; i < count; ++i) {
    DialogItemTemplate item;
    if (!ParseItem(in, t.extended, &item)) return false;
    t.items.push_back(std::move(item));
  }
  *result = std::move(t);
  return true;
}

}  // namespace tarnik::posix_user
