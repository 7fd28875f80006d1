// What every command of tarnik-cli is given and what it answers with.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace tarnik::cli {

// Exit codes.
inline constexpr int kExitDone = 0;
inline constexpr int kExitNoResult = 1;
inline constexpr int kExitBadInput = 2;

// Bad input: main prints "tarnik-cli: <message>" and exits with kExitBadInput.
struct CUsageError {
  std::string m_strMessage;
};

// An option a command takes.
struct CCommandOption {
  enum class Kind { Flag, Value, OptionalValue };
  const char* name;  // "--chars"
  Kind kind;
};

// One command's words, split into options and operands; throws CUsageError
// for an option the command does not take or a value that is missing.
class CCommandArgs {
public:
  CCommandArgs(const std::vector<std::string>& words, const std::vector<CCommandOption>& options);

  bool Has(const std::string& name) const;
  // The option's value, empty when it was not given (or given without one).
  std::optional<std::string> Value(const std::string& name) const;
  const std::vector<std::string>& Operands() const { return m_operands; }

private:
  std::vector<std::pair<std::string, std::optional<std::string>>> m_given;
  std::vector<std::string> m_operands;
};

struct CCliOutput {
  bool m_bJson;  // one JSON object per line instead of text
  std::ostream& m_out;
  std::ostream& m_err;  // progress and warnings, never results
};

struct CCommand {
  const char* name;
  const char* usage;    // the words after the command's name
  const char* summary;  // one line for --help
  std::vector<CCommandOption> options;
  int (*run)(const CCommandArgs& args, CCliOutput& output);
};

// Each command lives in a file of its own and hands out its entry here.
const CCommand& LocatorCommand();
const CCommand& CentreCommand();
const CCommand& PathCommand();
const CCommand& GpsCommand();

// All commands in the order --help lists them.
const std::vector<const CCommand*>& Commands();

// --chars: 4, 6, 8 or 10 (default 6).
int ReadLocatorLength(const CCommandArgs& args);

}  // namespace tarnik::cli
