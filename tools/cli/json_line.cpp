/*
 * Collects a JSON object's members in one growing string: each call writes the key and its colon,
 * then a value already in JSON form, and the braces are added only when the text is asked for.
 * Members keep the order of the calls.
 */
#include "tools/cli/json_line.h"

#include "tools/cli/text_format.h"

#include <cmath>
#include <cstdio>

namespace tarnik::cli {

std::string JsonString(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    switch (c) {
      case '"':
        quoted += "\\\"";
        break;
      case '\\':
        quoted += "\\\\";
        break;
      case '\n':
        quoted += "\\n";
        break;
      case '\r':
        quoted += "\\r";
        break;
      case '\t':
        quoted += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char escape[8];
          std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
          quoted += escape;
        } else {
          quoted += c;
        }
    }
  }
  return quoted + "\"";
}

void CJsonLine::Key(std::string_view key) {
  if (!m_strMembers.empty()) m_strMembers += ',';
  m_strMembers += JsonString(key);
  m_strMembers += ':';
}

CJsonLine& CJsonLine::Text(std::string_view key, std::string_view value) {
  Key(key);
  m_strMembers += JsonString(value);
  return *this;
}

CJsonLine& CJsonLine::Number(std::string_view key, double value, int decimals) {
  Key(key);
  // JSON has no spelling for infinity or NaN.
  m_strMembers += std::isfinite(value) ? FormatFixed(value, decimals) : "null";
  return *this;
}

CJsonLine& CJsonLine::Object(std::string_view key, const CJsonLine& inner) {
  Key(key);
  m_strMembers += inner.Str();
  return *this;
}

}  // namespace tarnik::cli
