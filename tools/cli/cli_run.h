#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace tarnik::cli {

// Runs one command line (without the program's name): results on `out`,
// bad input as one line on `err`. Returns the exit code.
int RunCli(std::vector<std::string> words, std::ostream& out, std::ostream& err);

}  // namespace tarnik::cli
