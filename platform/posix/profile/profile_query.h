// What the profile functions read out of a profile's text, apart from
// finding and reading its file.
#pragma once

#include <windows.h>

#include <string_view>

#include "profile/profile_document.h"

namespace tarnik::profile {

// GetPrivateProfileStringA's answer: the section names for a null section,
// the section's key names for a null key (each list doubly terminated),
// else the value without its quotes or the default without trailing
// blanks; at most size - 1 bytes, a cut never inside a UTF-8 character.
// The length copied; returned must hold size (> 0) bytes.
DWORD QueryProfileString(const ProfileDocument& document, LPCSTR section, LPCSTR key, LPCSTR defaultValue,
                         LPSTR returned, DWORD size);

// GetPrivateProfileIntA's answer; an entry without a value counts as missing.
UINT QueryProfileInt(const ProfileDocument& document, std::string_view section, std::string_view key,
                     INT defaultValue);

}  // namespace tarnik::profile
