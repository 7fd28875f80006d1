/*
 * Copies the arguments unchanged into strings, leaving out argv[0].
 */
#include "tools/cli/command_line.h"

namespace tarnik::cli {

std::vector<std::string> CommandLineWords(int argc, char** argv) {
  return std::vector<std::string>(argv + 1, argv + argc);
}

}  // namespace tarnik::cli
