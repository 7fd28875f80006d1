// Builds dialog templates in memory, in the binary layout that the resource
// compiler writes, for dialogs that the tests make up.
#pragma once

#include "platform/win32.h"

#include <cstdint>
#include <string>
#include <vector>

// Predefined window classes of dialog items.
constexpr WORD kButtonClass = 0x0080;
constexpr WORD kEditClass = 0x0081;
constexpr WORD kStaticClass = 0x0082;
constexpr WORD kComboBoxClass = 0x0085;

class DialogTemplate {
public:
  DialogTemplate(DWORD style, const char* caption, short width = 200, short height = 100);

  DialogTemplate& Add(WORD classAtom, int id, DWORD style, const char* text = "");
  // A class by name, such as "ComboBoxEx32".
  DialogTemplate& Add(const char* className, int id, DWORD style, const char* text = "");

  // Valid while the builder lives and is not changed.
  LPCDLGTEMPLATEA Get() const { return reinterpret_cast<LPCDLGTEMPLATEA>(m_words.data()); }

private:
  void Word(WORD value);
  void Dword(DWORD value);
  void Text(const char* text);
  void AlignToDword();
  DialogTemplate& AddItem(WORD classAtom, const char* className, int id, DWORD style, const char* text);

  std::vector<WORD> m_words;
  short m_nextY = 4;
};

// A window style for a child that tests address.
constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
