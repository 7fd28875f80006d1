#include "settings/profile_location.h"

#include <windows.h>

#include <initializer_list>
#include <string>

namespace {

constexpr const char kFileName[] = "Tarnik.INI";

std::string EnvironmentFolder(const char* name) {
  char value[MAX_PATH] = {};
  const DWORD length = ::GetEnvironmentVariableA(name, value, MAX_PATH);
  return length > 0 && length < MAX_PATH ? std::string(value, length) : std::string();
}

std::string WindowsFolder() {
  char folder[MAX_PATH] = {};
  const UINT length = ::GetWindowsDirectoryA(folder, MAX_PATH);
  return length > 0 && length < MAX_PATH ? std::string(folder, length) : std::string();
}

bool FileExists(const std::string& path) {
  const DWORD attributes = ::GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// Where an older build's profile was: the per-user copy that file
// virtualization made of the Windows directory's (the same path, without
// its drive, under VirtualStore), then the Windows directory's itself.
std::string OldProfile() {
  const std::string windows = WindowsFolder();
  if (windows.empty()) return {};
  const std::string local = EnvironmentFolder("LOCALAPPDATA");
  const std::string withoutDrive = windows.size() > 1 && windows[1] == ':' ? windows.substr(2) : windows;
  for (const std::string& candidate :
       {local.empty() ? std::string() : local + "\\VirtualStore" + withoutDrive + "\\" + kFileName,
        windows + "\\" + kFileName}) {
    if (!candidate.empty() && FileExists(candidate)) return candidate;
  }
  return {};
}

}  // namespace

CString TarnikProfilePath() {
  const std::string roaming = EnvironmentFolder("APPDATA");
  // Without a user's folder only the old place is left.
  if (roaming.empty()) return CString((WindowsFolder() + "\\" + kFileName).c_str());
  const std::string folder = roaming + "\\Tarnik";
  const std::string path = folder + "\\" + kFileName;
  // A folder that cannot be made shows when the first write fails.
  ::CreateDirectoryA(folder.c_str(), nullptr);
  if (!FileExists(path)) {
    const std::string old = OldProfile();
    // A copy, so that the old file is only read; a read-only one must not
    // make the new one read-only too.
    if (!old.empty() && ::CopyFileA(old.c_str(), path.c_str(), TRUE))
      ::SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
  }
  return CString(path.c_str());
}
