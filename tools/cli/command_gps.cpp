// gps: My QTH from the receiver. Until the interpreter core and the byte
// sources are on this branch, it only checks its options.
#include "tools/cli/cli_command.h"

#include <ostream>

namespace {

int RunGps(const CCommandArgs& args, CCliOutput& output)
{
  ReadLocatorLength(args);
  if (!args.Operands().empty())
    throw CUsageError{"gps takes no operands"};
  output.m_err << "tarnik-cli: gps is not available yet\n";
  return kExitNoResult;
}

}  // namespace

const CCommand& GpsCommand()
{
  static const CCommand command{
      "gps", "[--port N | --device PATH | --gpsd [HOST[:PORT]]] [--follow] [--timeout S] [--chars 4|6|8|10]",
      "My QTH from the receiver: position, altitude, satellites and locator of the first valid fix; "
      "--follow prints a line each time the locator changes",
      {{"--port", CCommandOption::Kind::Value},
       {"--device", CCommandOption::Kind::Value},
       {"--gpsd", CCommandOption::Kind::OptionalValue},
       {"--follow", CCommandOption::Kind::Flag},
       {"--timeout", CCommandOption::Kind::Value},
       {"--chars", CCommandOption::Kind::Value}},
      RunGps};
  return command;
}
