// One JSON object, written on one line.
#pragma once

#include <string>
#include <string_view>

namespace tarnik::cli {

class CJsonLine {
public:
  CJsonLine& Text(std::string_view key, std::string_view value);
  // Fixed-point with `decimals` digits; null when the value is not a number.
  CJsonLine& Number(std::string_view key, double value, int decimals);
  CJsonLine& Object(std::string_view key, const CJsonLine& inner);
  std::string Str() const { return "{" + m_strMembers + "}"; }

private:
  void Key(std::string_view key);
  std::string m_strMembers;
};

// The text in JSON's quotes with its escapes.
std::string JsonString(std::string_view text);

}  // namespace tarnik::cli
