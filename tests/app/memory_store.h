// Settings kept in memory for the model's tests: every write is recorded in
// order, and a write can be made to fail with a given error.
#pragma once

#include "app/settings_store.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

class CMemoryStore final : public CSettingsStore {
public:
  using Key = std::pair<std::string, std::string>;

  int ReadInt(const char* section, const char* entry, int defaultValue) override {
    const auto found = m_Entries.find({section, entry});
    return found == m_Entries.end() ? defaultValue : std::atoi(found->second.c_str());
  }
  double ReadReal(const char* section, const char* entry, double defaultValue) override {
    const auto found = m_Entries.find({section, entry});
    return found == m_Entries.end() ? defaultValue : std::atof(found->second.c_str());
  }
  std::string ReadText(const char* section, const char* entry, const char* defaultText) override {
    const auto found = m_Entries.find({section, entry});
    return found == m_Entries.end() ? defaultText : found->second;
  }
  std::uint32_t WriteInt(const char* section, const char* entry, int value) override {
    return WriteText(section, entry, std::to_string(value));
  }
  std::uint32_t WriteReal(const char* section, const char* entry, double value) override {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return WriteText(section, entry, text);
  }
  std::uint32_t WriteText(const char* section, const char* entry, const std::string& text) override {
    if (m_nFailure != 0) return m_nFailure;
    m_Entries[{section, entry}] = text;
    m_Written.push_back(std::string(section) + "/" + entry + "=" + text);
    return 0;
  }

  std::map<Key, std::string> m_Entries;
  // "Section/Entry=text" of each write, in order.
  std::vector<std::string> m_Written;
  // The error every write gives while not 0.
  std::uint32_t m_nFailure = 0;
};
