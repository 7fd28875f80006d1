/*
 * Splits a command's words into options and operands in a single pass, then answers lookups from
 * the stored list. The constructor does the checking against the command's option table and throws
 * CUsageError at the first word that does not fit, so a finished object holds only known options,
 * each at most once.
 */
#include "tools/cli/cli_command.h"

#include <algorithm>

namespace tarnik::cli {

namespace {

bool LooksLikeOption(const std::string& word) {
  // "-121.5" is a west longitude, not an option.
  return word.size() > 1 && word[0] == '-' && !(word[1] >= '0' && word[1] <= '9') && word[1] != '.';
}

}  // namespace

CCommandArgs::CCommandArgs(const std::vector<std::string>& words,
                           const std::vector<CCommandOption>& options) {
  bool optionsEnded = false;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    if (optionsEnded || !LooksLikeOption(word)) {
      m_operands.push_back(word);
      continue;
    }
    if (word == "--") {
      optionsEnded = true;
      continue;
    }
    // Without a '=', find gives npos and substr keeps the whole word as the name.
    const std::size_t equals = word.find('=');
    const std::string name = word.substr(0, equals);
    const auto option =
        std::find_if(options.begin(), options.end(), [&](const CCommandOption& o) { return name == o.name; });
    if (option == options.end()) throw CUsageError{"unknown option '" + name + "'"};
    std::optional<std::string> value;
    if (equals != std::string::npos) {
      if (option->kind == CCommandOption::Kind::Flag)
        throw CUsageError{"option '" + name + "' takes no value"};
      value = word.substr(equals + 1);
    } else if (option->kind != CCommandOption::Kind::Flag && i + 1 < words.size() &&
               (option->kind == CCommandOption::Kind::Value || !LooksLikeOption(words[i + 1]))) {
      // A Value option takes the next word even if it looks like an option; an OptionalValue
      // leaves such a word to be parsed in its own turn.
      value = words[++i];
    }
    if (option->kind == CCommandOption::Kind::Value && (!value || value->empty()))
      throw CUsageError{"option '" + name + "' needs a value"};
    if (Has(name)) throw CUsageError{"option '" + name + "' given twice"};
    m_given.emplace_back(name, value);
  }
}

bool CCommandArgs::Has(const std::string& name) const {
  return std::any_of(m_given.begin(), m_given.end(), [&](const auto& given) { return given.first == name; });
}

std::optional<std::string> CCommandArgs::Value(const std::string& name) const {
  for (const auto& given : m_given)
    if (given.first == name) return given.second;
  // An option given without a value also yields an empty optional; Has tells the two cases apart.
  return std::nullopt;
}

int ReadLocatorLength(const CCommandArgs& args) {
  const std::optional<std::string> text = args.Value("--chars");
  if (!text) return 6;
  static const char* const kLengths[] = {"4", "6", "8", "10"};
  // The comparison is on the exact text, so "06" is refused although it reads as 6.
  for (const char* length : kLengths)
    if (*text == length) return std::stoi(length);
  throw CUsageError{"--chars must be 4, 6, 8 or 10, not '" + *text + "'"};
}

}  // namespace tarnik::cli
