// GetPrivateProfileStringA and friends on profile files that are read whole
// for each call and replaced whole on each change.
#include <windows.h>

#include <cstring>
#include <mutex>
#include <string>

#include "profile/profile_document.h"
#include "profile/profile_query.h"
#include "profile/profile_store.h"

namespace {

using tarnik::profile::ProfileDocument;
using tarnik::profile::ReadStatus;

// One change at a time within the process: each is read, change, replace.
std::mutex g_profileMutex;

struct LoadedProfile {
  tarnik::profile::ProfileLocation location;
  tarnik::profile::ReadResult read;
  ProfileDocument document;
};

LoadedProfile Load(LPCSTR fileName) {
  LoadedProfile profile;
  profile.location = tarnik::profile::ResolveProfilePath(fileName);
  if (profile.location.path.empty()) {
    profile.read.error = ERROR_PATH_NOT_FOUND;
    return profile;
  }
  profile.read = tarnik::profile::ReadProfileFile(profile.location.path);
  if (profile.read.status == ReadStatus::Ok) profile.document = ProfileDocument::Parse(profile.read.text);
  return profile;
}

bool HasLineBreak(LPCSTR text) { return text != nullptr && std::strpbrk(text, "\r\n") != nullptr; }

BOOL Fail(DWORD error) {
  SetLastError(error);
  return FALSE;
}

}  // namespace

DWORD GetPrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR returned, DWORD size,
                               LPCSTR fileName) {
  if (returned == nullptr || size == 0) return 0;
  LoadedProfile profile;
  {
    const std::lock_guard<std::mutex> lock(g_profileMutex);
    profile = Load(fileName);
  }
  if (profile.read.status != ReadStatus::Ok) SetLastError(profile.read.error);

  return tarnik::profile::QueryProfileString(profile.document, section, key, defaultValue, returned, size);
}

UINT GetPrivateProfileIntA(LPCSTR section, LPCSTR key, INT defaultValue, LPCSTR fileName) {
  if (section == nullptr || key == nullptr) return static_cast<UINT>(defaultValue);
  LoadedProfile profile;
  {
    const std::lock_guard<std::mutex> lock(g_profileMutex);
    profile = Load(fileName);
  }
  if (profile.read.status != ReadStatus::Ok) SetLastError(profile.read.error);
  return tarnik::profile::QueryProfileInt(profile.document, section, key, defaultValue);
}

BOOL WritePrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName) {
  if (section == nullptr) return key == nullptr && value == nullptr ? TRUE : Fail(ERROR_INVALID_PARAMETER);
  // A line break or an equals sign in a name would write lines that read back
  // as something else.
  if (HasLineBreak(section) || HasLineBreak(key) || HasLineBreak(value) ||
      (key != nullptr && std::strchr(key, '=') != nullptr)) {
    return Fail(ERROR_INVALID_PARAMETER);
  }

  const std::lock_guard<std::mutex> lock(g_profileMutex);
  LoadedProfile profile = Load(fileName);
  if (profile.location.path.empty()) return Fail(ERROR_PATH_NOT_FOUND);
  // A file that exists but cannot be read must not be replaced by one
  // holding only this entry.
  if (profile.read.status == ReadStatus::Failed) return Fail(profile.read.error);

  bool changed = false;
  if (key == nullptr) {
    changed = profile.document.DeleteSection(section);
  } else if (value == nullptr) {
    changed = profile.document.DeleteKey(section, key);
  } else {
    changed = profile.document.SetValue(section, key, value);
  }
  if (!changed) return TRUE;

  const DWORD error = tarnik::profile::ReplaceProfileFile(profile.location, profile.document.Serialize());
  if (error != ERROR_SUCCESS) return Fail(error);
  return TRUE;
}

std::string PrivateProfilePath(LPCSTR fileName) { return tarnik::profile::ResolveProfilePath(fileName).path; }
