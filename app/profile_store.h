// The settings in the application's profile, in the profile's own formats.
#pragma once

#include "app/settings_store.h"

// Holds no data of its own; each call names its section and entry. CDialogSettings takes a nonzero
// result from a numeric write as a failure and tries that value again at a later save.
class CProfileStore final : public CSettingsStore {
public:
  int ReadInt(const char* section, const char* entry, int defaultValue) override;
  double ReadReal(const char* section, const char* entry, double defaultValue) override;
  std::string ReadText(const char* section, const char* entry, const char* defaultText) override;
  std::uint32_t WriteInt(const char* section, const char* entry, int value) override;
  std::uint32_t WriteReal(const char* section, const char* entry, double value) override;
  std::uint32_t WriteText(const char* section, const char* entry, const std::string& text) override;
};
