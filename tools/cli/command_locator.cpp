// locator LAT LON: the locator of a position; centre LOCATOR: the reverse.
#include "tools/cli/cli_command.h"
#include "tools/cli/coordinates.h"
#include "tools/cli/json_line.h"
#include "tools/cli/text_format.h"

#include "locator/locator.h"

#include <algorithm>

namespace tarnik::cli {

namespace {

int RunLocator(const CCommandArgs& args, CCliOutput& output) {
  // Read before the position, so a bad --chars is the error told when both are wrong.
  const int characters = ReadLocatorLength(args);
  std::string error;
  const std::optional<Position> position = ParseLatLon(args.Operands(), error);
  if (!position) throw CUsageError{error};
  // Position holds arc seconds, which MakeLocator takes as they are; only the printed figures are
  // divided by 3600, as in 181575 / 3600 = 50.4375 degrees.
  const std::string locator = MakeLocator(*position, characters);
  if (output.m_bJson)
    output.m_out << CJsonLine()
                        .Text("locator", locator)
                        .Number("lat", position->lat / 3600, 7)
                        .Number("lon", position->lon / 3600, 7)
                        .Str()
                 << '\n';
  else
    output.m_out << locator << '\n';
  return kExitDone;
}

int RunCentre(const CCommandArgs& args, CCliOutput& output) {
  if (args.Operands().size() != 1) throw CUsageError{"centre takes one LOCATOR"};
  std::string locator = args.Operands().front();
  // Parsed as typed, so that the error below quotes the user's own spelling; capitals are made
  // only after it is known to be a locator.
  const std::optional<Position> centre = ParseLocator(locator);
  if (!centre) throw CUsageError{"'" + locator + "' is not a locator of 2 to 10 characters"};
  // Changes only a to z, whatever the locale, so "jo91" is told as "JO91". Only the JSON line
  // carries the locator.
  std::transform(locator.begin(), locator.end(), locator.begin(),
                 [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
  // Worked out before the branch since both forms of output print them, latitude first.
  const std::string latDms = FormatDms(centre->lat, Axis::Latitude);
  const std::string lonDms = FormatDms(centre->lon, Axis::Longitude);
  if (output.m_bJson)
    output.m_out << CJsonLine()
                        .Text("locator", locator)
                        .Number("lat", centre->lat / 3600, 7)
                        .Number("lon", centre->lon / 3600, 7)
                        .Text("lat_dms", latDms)
                        .Text("lon_dms", lonDms)
                        .Str()
                 << '\n';
  else
    output.m_out << FormatDegrees(centre->lat) << ' ' << FormatDegrees(centre->lon) << ' ' << latDms << ' '
                 << lonDms << '\n';
  return kExitDone;
}

}  // namespace

// The entry is built on the first call and lives until the program ends, so the pointers kept to
// it by the command table stay valid. An option must be listed here to be accepted by
// CCommandArgs.
const CCommand& LocatorCommand() {
  static const CCommand command{"locator",
                                "LAT LON [--chars 4|6|8|10]",
                                "the locator of a position (6 characters unless --chars says otherwise)",
                                {{"--chars", CCommandOption::Kind::Value}},
                                RunLocator};
  return command;
}

// The empty option list makes CCommandArgs refuse every option; --json never gets that far, being
// taken from the line beforehand.
const CCommand& CentreCommand() {
  static const CCommand command{
      "centre",
      "LOCATOR",
      "the centre of a locator of 2 to 10 characters, in decimal degrees and as DMS",
      {},
      RunCentre};
  return command;
}

}  // namespace tarnik::cli
