// Kernel services of the Win32 subset: modules and resources, private
// profile files, code-page conversion, errors and time.
#pragma once

#include "win32_types.h"

#include <string>

// Error codes of this part besides the shared ones.
constexpr DWORD ERROR_MOD_NOT_FOUND = 126;
constexpr DWORD ERROR_INVALID_FLAGS = 1004;
constexpr DWORD ERROR_NO_UNICODE_TRANSLATION = 1113;

// --- Errors and time -------------------------------------------------------
DWORD GetLastError();
void SetLastError(DWORD error);
void Sleep(DWORD milliseconds);
DWORD GetTickCount();

// --- Modules ----------------------------------------------------------------
// The executable is the only module. Its resources are the compiled resource
// file (.res) linked into it; see RegisterModuleResources.
HMODULE GetModuleHandleA(LPCSTR moduleName);
DWORD GetModuleFileNameA(HMODULE module, LPSTR fileName, DWORD size);

// --- Resources ----------------------------------------------------------------
// Lookup in exactly the requested language; for the neutral ids (primary
// LANG_NEUTRAL: 0x0000, 0x0400, 0x0800) the user's language where the
// resource exists in it, else English (1033), else the first one present.
HRSRC FindResourceExA(HMODULE module, LPCSTR type, LPCSTR name, WORD language);
HRSRC FindResourceA(HMODULE module, LPCSTR name, LPCSTR type);
HGLOBAL LoadResource(HMODULE module, HRSRC resource);
LPVOID LockResource(HGLOBAL data);
DWORD SizeofResource(HMODULE module, HRSRC resource);

LANGID GetUserDefaultUILanguage();

// --- Private profile (INI) files ------------------------------------------
// A file name without a directory lives in the user's configuration
// directory ($XDG_CONFIG_HOME, else ~/.config). Writing replaces the file
// atomically.
UINT GetPrivateProfileIntA(LPCSTR section, LPCSTR key, INT defaultValue, LPCSTR fileName);
DWORD GetPrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR returned, DWORD size,
                               LPCSTR fileName);
BOOL WritePrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName);
// Linux only: the file these calls use for fileName, for drivers that must
// name it; empty when no configuration directory can be found.
std::string PrivateProfilePath(LPCSTR fileName);

// --- Code pages -------------------------------------------------------------
// CP_ACP is UTF-8 on this platform.
constexpr DWORD WC_ERR_INVALID_CHARS = 0x80;
constexpr DWORD WC_NO_BEST_FIT_CHARS = 0x400;
constexpr DWORD MB_ERR_INVALID_CHARS = 0x8;
int WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR wide, int wideLength, LPSTR multi,
                        int multiLength, LPCSTR defaultChar, LPBOOL usedDefault);
int MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR multi, int multiLength, LPWSTR wide,
                        int wideLength);
UINT GetACP();

// --- Linux-only hook --------------------------------------------------------
// The build links the compiled resource file into the executable and hands
// its bytes to the module at start-up (a static initialiser of the embedded
// object does this). The bytes are copied. A later call replaces the
// resources registered before; handles found earlier stay valid. Malformed
// data is tolerated: the records before the first bad one stay usable.
void RegisterModuleResources(const void* resFile, std::size_t size);
