// Strings of the string table, in a chosen language.
#pragma once

#include "platform/cstring.h"

#include <memory>

// A zero-terminated copy of string id in that language; null when it is
// missing or empty.
std::unique_ptr<WCHAR[]> LoadLangString(UINT id, WORD language);

// The string in the system's ANSI code page; null gives an empty text.
// Characters outside that code page are lost: a text for the screen goes
// to the wide calls as it is (CWnd::SetWindowText, CMenu::AppendMenu).
CString LangStringToAnsi(const WCHAR* text);
inline CString LangStringToAnsi(const std::unique_ptr<WCHAR[]>& text) { return LangStringToAnsi(text.get()); }
