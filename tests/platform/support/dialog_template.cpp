/*
 * Writes a dialog template as a growing row of 16-bit words. The constructor lays down the header
 * with caption and font, and both Add overloads then append one item through AddItem, which also
 * raises the item count in the header. Words are only appended, so the order of the calls is the
 * layout.
 */
#include "dialog_template.h"

namespace {
constexpr std::size_t kItemCountWord = 4;  // style (2 words), exstyle (2 words), then cdit
}

DialogTemplate::DialogTemplate(DWORD style, const char* caption, short width, short height) {
  // DS_SETFONT announces the point size and face name that the constructor writes after the
  // caption.
  Dword(style | DS_SETFONT);
  Dword(0);  // extended style
  Word(0);   // items, counted by Add
  for (short value : {short{0}, short{0}, width, height}) Word(static_cast<WORD>(value));
  Word(0);  // no menu
  Word(0);  // default dialog class
  Text(caption);
  Word(8);
  Text("MS Sans Serif");
}

DialogTemplate& DialogTemplate::Add(WORD classAtom, int id, DWORD style, const char* text) {
  return AddItem(classAtom, nullptr, id, style, text);
}

DialogTemplate& DialogTemplate::Add(const char* className, int id, DWORD style, const char* text) {
  return AddItem(0, className, id, style, text);
}

DialogTemplate& DialogTemplate::AddItem(WORD classAtom, const char* className, int id, DWORD style,
                                        const char* text) {
  // Each item must start on a 32-bit boundary, and the texts before it can leave an odd number of
  // words.
  AlignToDword();
  Dword(style);
  Dword(0);
  for (short value : {short{4}, m_nextY, short{60}, short{12}}) Word(static_cast<WORD>(value));
  // Items are 12 units high with a gap of 2, so they start at 4, 18, 32 and so on.
  m_nextY = static_cast<short>(m_nextY + 14);
  Word(static_cast<WORD>(id));
  if (className) {
    Text(className);
  } else {
    // 0xFFFF tells the reader that a class atom follows instead of a name.
    Word(0xFFFF);
    Word(classAtom);
  }
  Text(text);
  Word(0);  // no creation data
  ++m_words[kItemCountWord];
  return *this;
}

void DialogTemplate::Word(WORD value) { m_words.push_back(value); }

void DialogTemplate::Dword(DWORD value) {
  Word(static_cast<WORD>(value & 0xFFFF));
  Word(static_cast<WORD>(value >> 16));
}

void DialogTemplate::Text(const char* text) {
  // The cast to unsigned char avoids sign extension: the byte 0xE9 becomes 0x00E9, not 0xFFE9.
  for (const char* at = text; *at; ++at) Word(static_cast<unsigned char>(*at));
  Word(0);
}

void DialogTemplate::AlignToDword() {
  if (m_words.size() % 2 != 0) Word(0);
}
