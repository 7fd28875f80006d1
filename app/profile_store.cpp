/*
 * Numbers go through ProfileFormat, texts through the application object's profile calls.
 * WriteText turns the outcome into the error number that CSettingsStore promises.
 */
#include "app/profile_store.h"

#include "platform/winapp.h"
#include "settings/profile_setting.h"

int CProfileStore::ReadInt(const char* section, const char* entry, int defaultValue) {
  return ProfileFormat<int>::Read(section, entry, defaultValue);
}

double CProfileStore::ReadReal(const char* section, const char* entry, double defaultValue) {
  return ProfileFormat<double>::Read(section, entry, defaultValue);
}

std::string CProfileStore::ReadText(const char* section, const char* entry, const char* defaultText) {
  CWinApp* const app = AfxGetApp();
  // Without an application object a read gives the caller's default.
  if (app == nullptr) return defaultText;
  return app->GetProfileString(section, entry, defaultText).GetString();
}

std::uint32_t CProfileStore::WriteInt(const char* section, const char* entry, int value) {
  return ProfileFormat<int>::Write(section, entry, value);
}

std::uint32_t CProfileStore::WriteReal(const char* section, const char* entry, double value) {
  return ProfileFormat<double>::Write(section, entry, value);
}

std::uint32_t CProfileStore::WriteText(const char* section, const char* entry, const std::string& text) {
  CWinApp* const app = AfxGetApp();
  // Without an application object nothing is written and the result is still 0, so WritePortEntry
  // returns true.
  if (app == nullptr) return ERROR_SUCCESS;
  ::SetLastError(ERROR_SUCCESS);
  if (app->WriteProfileString(section, entry, text.c_str())) return ERROR_SUCCESS;
  const DWORD error = ::GetLastError();
  // A failure that left no error code must not return 0, which callers take as written.
  return error != ERROR_SUCCESS ? error : ERROR_WRITE_FAULT;
}
