// The binary dialog templates, DLGTEMPLATE and DLGTEMPLATEEX, as resource
// compilers write them.
#pragma once

#include "win32_types.h"

#include <cstddef>
#include <string>
#include <vector>

namespace tarnik::posix_user {

// A name in a template: absent, an ordinal, or a string.
struct TemplateName {
  bool present = false;
  bool isOrdinal = false;
  WORD ordinal = 0;
  std::string text;  // UTF-8
};

struct DialogItemTemplate {
  DWORD helpId = 0;
  DWORD style = 0;
  DWORD exStyle = 0;
  short x = 0, y = 0, cx = 0, cy = 0;
  DWORD id = 0;
  TemplateName className;
  TemplateName title;
  std::vector<BYTE> creationData;
};

struct DialogTemplateData {
  bool extended = false;
  DWORD helpId = 0;
  DWORD style = 0;
  DWORD exStyle = 0;
  short x = 0, y = 0, cx = 0, cy = 0;
  TemplateName menu;
  TemplateName className;
  std::string title;
  bool hasFont = false;
  WORD pointSize = 0;
  WORD weight = 0;
  bool italic = false;
  BYTE charset = 0;
  std::string faceName;
  std::vector<DialogItemTemplate> items;
};

// False when the template is malformed or does not fit in size bytes; never
// reads beyond them.
bool ParseDialogTemplate(const void* data, std::size_t size, DialogTemplateData* result);

// UTF-16 (little-endian code units) to UTF-8; unpaired surrogates become U+FFFD.
std::string Utf16ToUtf8(const std::u16string& text);

}  // namespace tarnik::posix_user
