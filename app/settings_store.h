// Where the main dialog's settings live: the profile for the program, a map
// in memory for tests. Entries are named by section and entry as in an INI
// file; a failed write gives the system's error number (0 when written).
#pragma once

#include <cstdint>
#include <string>

class CSettingsStore {
public:
  virtual ~CSettingsStore() = default;
  virtual int ReadInt(const char* section, const char* entry, int defaultValue) = 0;
  virtual double ReadReal(const char* section, const char* entry, double defaultValue) = 0;
  virtual std::string ReadText(const char* section, const char* entry, const char* defaultText) = 0;
  virtual std::uint32_t WriteInt(const char* section, const char* entry, int value) = 0;
  virtual std::uint32_t WriteReal(const char* section, const char* entry, double value) = 0;
  virtual std::uint32_t WriteText(const char* section, const char* entry, const std::string& text) = 0;
};
