#include "tools/cli/cli_command.h"

const std::vector<const CCommand*>& Commands()
{
  static const std::vector<const CCommand*> commands = {&LocatorCommand(), &CentreCommand(), &PathCommand(),
                                                        &GpsCommand()};
  return commands;
}
