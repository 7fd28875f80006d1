// Builds binary dialog templates in memory, the way windres lays them out,
// so that tests need no resource file.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

// Predefined control classes as template ordinals.
constexpr WORD kButtonClass = 0x0080;
constexpr WORD kEditClass = 0x0081;
constexpr WORD kStaticClass = 0x0082;
constexpr WORD kListBoxClass = 0x0083;
constexpr WORD kComboBoxClass = 0x0085;

struct DialogItem {
  DWORD style;
  short x, y, cx, cy;
  int id;
  WORD classOrdinal = 0;  // 0: use className
  std::string className;  // ASCII
  std::string title;      // ASCII
  WORD titleOrdinal = 0;  // non-zero: title is this resource ordinal
  DWORD exStyle = 0;
};

class DialogTemplateBuilder {
public:
  DialogTemplateBuilder(bool extended, DWORD style, short cx, short cy, const std::string& title,
                        DWORD exStyle = 0);

  DialogTemplateBuilder& Add(const DialogItem& item);
  // Convenience for the common kinds.
  DialogTemplateBuilder& Button(int id, const std::string& text, DWORD style, short x = 10, short y = 10,
                                short cx = 40, short cy = 14);
  DialogTemplateBuilder& Edit(int id, DWORD style, short x = 10, short y = 10, short cx = 40, short cy = 14);
  DialogTemplateBuilder& Static(int id, const std::string& text, DWORD style = 0);
  DialogTemplateBuilder& Combo(int id, DWORD style, short x = 10, short y = 10, short cx = 50, short cy = 80);

  // The finished template; valid while the builder lives and is not changed.
  LPCDLGTEMPLATEA Get();
  std::size_t Size();

private:
  void Build();
  void Word(WORD value);
  void Dword(DWORD value);
  void Text(const std::string& ascii);
  void Align();

  bool m_extended;
  DWORD m_style;
  DWORD m_exStyle;
  short m_cx, m_cy;
  std::string m_title;
  std::vector<DialogItem> m_items;
  std::vector<std::uint8_t> m_bytes;
  bool m_built = false;
  // Kept DWORD-aligned, as resources are in memory.
  std::vector<DWORD> m_storage;
};
