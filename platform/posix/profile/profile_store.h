// Where profile files live and how they are read and replaced.
#pragma once

#include <windows.h>

#include <string>

namespace tarnik::profile {

struct ProfileLocation {
  std::string path;                // empty when no directory can be named
  bool inConfigDirectory = false;  // created on the first write if missing
};

// A name without a directory lives in the user's configuration directory
// ($XDG_CONFIG_HOME, else ~/.config); a null name is win.ini there, as on
// Windows. Other names are used as they stand.
ProfileLocation ResolveProfilePath(LPCSTR fileName);

enum class ReadStatus { Ok, Missing, Failed };

struct ReadResult {
  ReadStatus status = ReadStatus::Failed;
  std::string text;
  DWORD error = ERROR_SUCCESS;
};

// Only a regular file of sane size is read; anything else fails and must not
// be overwritten.
ReadResult ReadProfileFile(const std::string& path);

// Writes a temporary file beside the profile, flushes it to disk and renames
// it over the profile, so that the profile is either the old or the new text.
// On failure the temporary file is gone, the profile untouched, and the
// Win32 error code is returned.
DWORD ReplaceProfileFile(const ProfileLocation& location, const std::string& text);

}  // namespace tarnik::profile
