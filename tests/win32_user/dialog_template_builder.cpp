/*
 * Turns a dialog description into the binary template that the dialog functions read, in either
 * the plain or the extended form. Controls are collected first; the bytes are laid out on the
 * first call of Get or Size and reused until another control is added. The small writers append to
 * one byte buffer, and the finished bytes are then copied into DWORD storage, which gives the
 * caller an aligned pointer.
 */
#include "dialog_template_builder.h"

#include <cstring>

// DS_SETFONT is forced on because Build writes the font fields in every case; without the flag a
// reader would take them for the first control.
DialogTemplateBuilder::DialogTemplateBuilder(bool extended, DWORD style, short cx, short cy,
                                             const std::string& title, DWORD exStyle)
    : m_extended(extended),
      m_style(style | DS_SETFONT),
      m_exStyle(exStyle),
      m_cx(cx),
      m_cy(cy),
      m_title(title) {}

DialogTemplateBuilder& DialogTemplateBuilder::Add(const DialogItem& item) {
  m_items.push_back(item);
  // Makes the next Get or Size lay out the template again, after which a pointer from an earlier
  // Get may dangle.
  m_built = false;
  return *this;
}

DialogTemplateBuilder& DialogTemplateBuilder::Button(int id, const std::string& text, DWORD style, short x,
                                                     short y, short cx, short cy) {
  return Add({WS_CHILD | WS_VISIBLE | style, x, y, cx, cy, id, kButtonClass, "", text});
}

DialogTemplateBuilder& DialogTemplateBuilder::Edit(int id, DWORD style, short x, short y, short cx,
                                                   short cy) {
  return Add({WS_CHILD | WS_VISIBLE | WS_BORDER | style, x, y, cx, cy, id, kEditClass, "", ""});
}

DialogTemplateBuilder& DialogTemplateBuilder::Static(int id, const std::string& text, DWORD style) {
  return Add({WS_CHILD | WS_VISIBLE | style, 10, 40, 40, 8, id, kStaticClass, "", text});
}

DialogTemplateBuilder& DialogTemplateBuilder::Combo(int id, DWORD style, short x, short y, short cx,
                                                    short cy) {
  return Add({WS_CHILD | WS_VISIBLE | style, x, y, cx, cy, id, kComboBoxClass, "", ""});
}

// Low byte first: 0x1234 is stored as 34 12.
void DialogTemplateBuilder::Word(WORD value) {
  m_bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
  m_bytes.push_back(static_cast<std::uint8_t>(value >> 8));
}

void DialogTemplateBuilder::Dword(DWORD value) {
  Word(static_cast<WORD>(value & 0xFFFF));
  Word(static_cast<WORD>(value >> 16));
}

// Widens each byte to one 16-bit unit, which is right for ASCII only, and ends with a zero unit.
void DialogTemplateBuilder::Text(const std::string& ascii) {
  for (unsigned char c : ascii) Word(c);
  Word(0);
}

void DialogTemplateBuilder::Align() {
  while (m_bytes.size() % 4 != 0) m_bytes.push_back(0);
}

void DialogTemplateBuilder::Build() {
  m_bytes.clear();
  if (m_extended) {
    // Version 1 followed by 0xFFFF marks the extended form. The two forms also order the styles
    // differently: extended style first here, last in the plain one.
    Word(1);
    Word(0xFFFF);
    Dword(0);  // help id
    Dword(m_exStyle);
    Dword(m_style);
  } else {
    Dword(m_style);
    Dword(m_exStyle);
  }
  Word(static_cast<WORD>(m_items.size()));
  Word(0);  // x
  Word(0);  // y
  Word(static_cast<WORD>(m_cx));
  Word(static_cast<WORD>(m_cy));
  Word(0);  // no menu
  Word(0);  // default class
  Text(m_title);
  Word(8);  // point size
  if (m_extended) {
    Word(0);       // weight
    Word(0x0100);  // italic 0, charset 1
  }
  Text("MS Sans Serif");
  for (const DialogItem& item : m_items) {
    // Each control starts on a 4-byte boundary, so 30 bytes so far grow to 32.
    Align();
    if (m_extended) {
      Dword(0);  // help id
      Dword(item.exStyle);
      Dword(item.style);
    } else {
      Dword(item.style);
      Dword(item.exStyle);
    }
    Word(static_cast<WORD>(item.x));
    Word(static_cast<WORD>(item.y));
    Word(static_cast<WORD>(item.cx));
    Word(static_cast<WORD>(item.cy));
    // The id takes 32 bits in the extended form and 16 in the plain one.
    if (m_extended)
      Dword(static_cast<DWORD>(item.id));
    else
      Word(static_cast<WORD>(item.id));
    // 0xFFFF says that an ordinal follows in place of a text.
    if (item.classOrdinal != 0) {
      Word(0xFFFF);
      Word(item.classOrdinal);
    } else {
      Text(item.className);
    }
    if (item.titleOrdinal != 0) {
      Word(0xFFFF);
      Word(item.titleOrdinal);
    } else {
      Text(item.title);
    }
    Word(0);  // no creation data
  }
  // Rounds up to whole DWORDs: 30 bytes need (30 + 3) / 4 = 8.
  m_storage.assign((m_bytes.size() + 3) / 4, 0);
  std::memcpy(m_storage.data(), m_bytes.data(), m_bytes.size());
  m_built = true;
}

LPCDLGTEMPLATEA DialogTemplateBuilder::Get() {
  if (!m_built) Build();
  return reinterpret_cast<LPCDLGTEMPLATEA>(m_storage.data());
}

std::size_t DialogTemplateBuilder::Size() {
  if (!m_built) Build();
  // Counts the template's own bytes, without the rounding of the storage.
  return m_bytes.size();
}
