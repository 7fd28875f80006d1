// Strings of the string table, in a chosen language.
#pragma once

#include "platform/cstring.h"

#include <cstddef>
#include <memory>

// A zero-terminated copy of string id in that language; null when it is
// missing or empty.
std::unique_ptr<WCHAR[]> LoadLangString(UINT id, WORD language);

// String `position` (0 to 15) of a string-table block of `size` bytes, as
// LoadLangString finds it; null when it is empty or lies beyond the block.
std::unique_ptr<WCHAR[]> LangStringOfBlock(const BYTE* block, std::size_t size, UINT position);

// The string in the system's ANSI code page; null gives an empty text.
// Characters outside that code page are lost: a text for the screen goes
// to the wide calls as it is (CWnd::SetWindowText, CMenu::AppendMenu).
CString LangStringToAnsi(const WCHAR* text);
inline CString LangStringToAnsi(const std::unique_ptr<WCHAR[]>& text) { return LangStringToAnsi(text.get()); }
