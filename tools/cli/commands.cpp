/*
 * Lists the commands as pointers to their function-local statics, in a table built on the first
 * call.
 */
#include "tools/cli/cli_command.h"

namespace tarnik::cli {

const std::vector<const CCommand*>& Commands() {
  static const std::vector<const CCommand*> commands = {&LocatorCommand(), &CentreCommand(), &PathCommand(),
                                                        &GpsCommand()};
  return commands;
}

}  // namespace tarnik::cli
