// Basic Win32 types and the constants shared by the user and base parts.
// Values are those of the Win32 ABI, because binary resources and tests
// depend on them; sizes follow the LP64 model of the host where the Win32
// type is pointer-sized.
#pragma once

#include <cstddef>
#include <cstdint>

using BOOL = int;
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = unsigned int;
using INT = int;
using LONG = std::int32_t;
using ULONG = std::uint32_t;
using SHORT = std::int16_t;
using USHORT = std::uint16_t;
using CHAR = char;
using WCHAR = char16_t;
using LANGID = WORD;
using LCID = DWORD;
using ATOM = WORD;
using COLORREF = DWORD;

using INT_PTR = std::intptr_t;
using UINT_PTR = std::uintptr_t;
using LONG_PTR = std::intptr_t;
using ULONG_PTR = std::uintptr_t;
using DWORD_PTR = ULONG_PTR;
using WPARAM = UINT_PTR;
using LPARAM = LONG_PTR;
using LRESULT = LONG_PTR;

using LPSTR = char*;
using LPCSTR = const char*;
using LPWSTR = WCHAR*;
using LPCWSTR = const WCHAR*;
using LPVOID = void*;
using LPCVOID = const void*;
using PVOID = void*;
using LPBOOL = BOOL*;
using LPDWORD = DWORD*;

using HANDLE = void*;

// Distinct handle types, as with STRICT on Windows.
struct HWND__;
struct HINSTANCE__;
struct HICON__;
struct HMENU__;
struct HDC__;
struct HRSRC__;
struct HBRUSH__;
struct HFONT__;
struct HCURSOR__;
using HWND = HWND__*;
using HINSTANCE = HINSTANCE__*;
using HMODULE = HINSTANCE;
using HICON = HICON__*;
using HCURSOR = HICON;
using HMENU = HMENU__*;
using HDC = HDC__*;
using HRSRC = HRSRC__*;
using HGLOBAL = void*;
using HBRUSH = HBRUSH__*;
using HFONT = HFONT__*;
using HGDIOBJ = void*;

// A BOOL is a plain int and other nonzero values also mean true, so test results against zero
// rather than for equality with TRUE.
constexpr BOOL TRUE = 1;
constexpr BOOL FALSE = 0;
#ifndef NULL
#define NULL nullptr
#endif

// Counts the terminating null, so a buffer of this size holds a path of up to 259 characters.
constexpr UINT MAX_PATH = 260;
constexpr DWORD INFINITE = 0xFFFFFFFFu;
#define CALLBACK
#define WINAPI
#define APIENTRY

struct POINT {
  LONG x;
  LONG y;
};
struct SIZE {
  LONG cx;
  LONG cy;
};
// By Win32 convention right and bottom lie just outside the rectangle, so the width is right -
// left and the height is bottom - top.
struct RECT {
  LONG left;
  LONG top;
  LONG right;
  LONG bottom;
};
using LPRECT = RECT*;
using LPCRECT = const RECT*;
using LPPOINT = POINT*;

// The parameter is pointer-sized so that a WPARAM can be passed whole; bits above the low 16 are
// dropped, and 0x00050003 gives 3.
inline constexpr WORD LOWORD(DWORD_PTR v) { return static_cast<WORD>(v & 0xFFFF); }
// Takes bits 16 to 31, so 0x00050003 gives 5. The mask also discards the upper half of a 64-bit
// argument.
inline constexpr WORD HIWORD(DWORD_PTR v) { return static_cast<WORD>((v >> 16) & 0xFFFF); }
inline constexpr BYTE LOBYTE(DWORD_PTR v) { return static_cast<BYTE>(v & 0xFF); }
inline constexpr LONG MAKELONG(WORD lo, WORD hi) {
  // Both words are widened to unsigned 32 bits first, since a WORD would be promoted to a signed
  // int and a high word such as 0x8000 would be shifted into its sign bit.
  return static_cast<LONG>(static_cast<DWORD>(lo) | (static_cast<DWORD>(hi) << 16));
}
inline constexpr WPARAM MAKEWPARAM(WORD lo, WORD hi) {
  // The step through DWORD prevents sign extension to 64 bits: words 0 and 0x8000 give 0x80000000,
  // not 0xFFFFFFFF80000000.
  return static_cast<WPARAM>(static_cast<DWORD>(MAKELONG(lo, hi)));
}
inline constexpr LPARAM MAKELPARAM(WORD lo, WORD hi) {
  // Zero-extended like MAKEWPARAM, so a negative y coordinate packed in the high word does not
  // fill the upper 32 bits.
  return static_cast<LPARAM>(static_cast<DWORD>(MAKELONG(lo, hi)));
}
inline constexpr LRESULT MAKELRESULT(WORD lo, WORD hi) {
  return static_cast<LRESULT>(static_cast<DWORD>(MAKELONG(lo, hi)));
}

// Languages.
constexpr WORD LANG_NEUTRAL = 0x00;
constexpr WORD LANG_ENGLISH = 0x09;
constexpr WORD LANG_RUSSIAN = 0x19;
constexpr WORD SUBLANG_NEUTRAL = 0x00;
constexpr WORD SUBLANG_DEFAULT = 0x01;
constexpr WORD SUBLANG_SYS_DEFAULT = 0x02;
constexpr WORD SUBLANG_ENGLISH_US = 0x01;
// The primary language fills the low 10 bits and the sublanguage the 6 above them: Russian with
// the default sublanguage is (1 << 10) | 0x19 = 0x0419.
inline constexpr LANGID MAKELANGID(WORD primary, WORD sub) {
  return static_cast<LANGID>((sub << 10) | primary);
}
// Undoes MAKELANGID: 0x0419 & 0x3FF is 0x19.
inline constexpr WORD PRIMARYLANGID(LANGID id) { return static_cast<WORD>(id & 0x3FF); }
inline constexpr WORD SUBLANGID(LANGID id) { return static_cast<WORD>(id >> 10); }

// Integer resource names and types.
inline LPSTR MAKEINTRESOURCEA(ULONG_PTR id) {
  // The cut to 16 bits keeps the result below 0x10000, the range that IS_INTRESOURCE recognises; a
  // larger id loses its upper bits.
  return reinterpret_cast<LPSTR>(static_cast<ULONG_PTR>(static_cast<WORD>(id)));
}
// A value below 0x10000 is an id and must not be read as a string. Null passes this test too, as
// id 0.
inline bool IS_INTRESOURCE(const void* p) { return (reinterpret_cast<ULONG_PTR>(p) >> 16) == 0; }
#define MAKEINTRESOURCE MAKEINTRESOURCEA
// These are const rather than constexpr because an integer cast to a pointer is not a constant
// expression.
inline LPSTR const RT_CURSOR = MAKEINTRESOURCEA(1);
inline LPSTR const RT_BITMAP = MAKEINTRESOURCEA(2);
inline LPSTR const RT_ICON = MAKEINTRESOURCEA(3);
inline LPSTR const RT_MENU = MAKEINTRESOURCEA(4);
inline LPSTR const RT_DIALOG = MAKEINTRESOURCEA(5);
inline LPSTR const RT_STRING = MAKEINTRESOURCEA(6);
inline LPSTR const RT_RCDATA = MAKEINTRESOURCEA(10);
// A group type is the type of its single images plus 11: 1 + 11 for cursors, 3 + 11 for icons.
inline LPSTR const RT_GROUP_CURSOR = MAKEINTRESOURCEA(12);
inline LPSTR const RT_GROUP_ICON = MAKEINTRESOURCEA(14);
inline LPSTR const RT_VERSION = MAKEINTRESOURCEA(16);

// Error codes (GetLastError).
constexpr DWORD ERROR_SUCCESS = 0;
constexpr DWORD ERROR_FILE_NOT_FOUND = 2;
constexpr DWORD ERROR_PATH_NOT_FOUND = 3;
constexpr DWORD ERROR_ACCESS_DENIED = 5;
constexpr DWORD ERROR_INVALID_HANDLE = 6;
constexpr DWORD ERROR_NOT_ENOUGH_MEMORY = 8;
constexpr DWORD ERROR_WRITE_FAULT = 29;
constexpr DWORD ERROR_SHARING_VIOLATION = 32;
constexpr DWORD ERROR_HANDLE_DISK_FULL = 39;
constexpr DWORD ERROR_INVALID_PARAMETER = 87;
constexpr DWORD ERROR_DISK_FULL = 112;
constexpr DWORD ERROR_INSUFFICIENT_BUFFER = 122;
constexpr DWORD ERROR_INVALID_WINDOW_HANDLE = 1400;
constexpr DWORD ERROR_RESOURCE_DATA_NOT_FOUND = 1812;
constexpr DWORD ERROR_RESOURCE_TYPE_NOT_FOUND = 1813;
constexpr DWORD ERROR_RESOURCE_NAME_NOT_FOUND = 1814;
constexpr DWORD ERROR_RESOURCE_LANG_NOT_FOUND = 1815;

// Code pages.
constexpr UINT CP_ACP = 0;
constexpr UINT CP_OEMCP = 1;
constexpr UINT CP_UTF8 = 65001;
