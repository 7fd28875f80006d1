// path FROM TO: distance and bearing both ways round, as the dialog words them.
#include "tools/cli/cli_command.h"
#include "tools/cli/coordinates.h"
#include "tools/cli/geodesic.h"
#include "tools/cli/json_line.h"
#include "tools/cli/text_format.h"

#include "locator/long_path.h"
#include "locator/path.h"
#include "locator/sphere.h"

#include <cmath>

namespace tarnik::cli {

namespace {

// Turns ParsePlace's error text into a thrown CUsageError, so RunPath goes on only with positions
// that were read.
Position ReadPlace(const std::string& text) {
  std::string error;
  const std::optional<Position> place = ParsePlace(text, error);
  if (!place) throw CUsageError{error};
  return *place;
}

// Degrees again from the arc seconds of Position: -437400 / 3600 gives -121.5.
CJsonLine PlaceJson(Position place) {
  return CJsonLine().Number("lat", place.lat / 3600, 7).Number("lon", place.lon / 3600, 7);
}

// Pairs the worded texts with plain numbers for the same way round, so a script need not take the
// wording apart. Texts and figures must come from the same two places and the same way, short or
// long.
CJsonLine WayJson(const PathTexts& texts, const PathFigures& figures) {
  return CJsonLine()
      .Text("distance", texts.distance.view())
      .Text("direction", texts.direction.view())
      .Number("km", figures.kilometres, 3)
      .Number("miles", figures.miles, 3)
      .Number("bearing", figures.bearing, 2);
}

std::string WayLine(const char* label, const PathTexts& texts) {
  std::string line = std::string(label) + ": " + std::string(texts.distance.view());
  // The direction may be empty; the comma is then left out too, and the line ends after the
  // distance.
  if (!texts.direction.empty()) line += ", " + std::string(texts.direction.view());
  return line;
}

int RunPath(const CCommandArgs& args, CCliOutput& output) {
  if (args.Operands().size() != 2) throw CUsageError{"path takes FROM and TO (each a locator or LAT,LON)"};
  const bool ellipsoid = args.Has("--ellipsoid");
  // Checked before the places are read and before anything is printed, so a build without the
  // library fails with no partial result.
  if (ellipsoid && !GeodesicAvailable())
    throw CUsageError{"--ellipsoid needs GeographicLib, which this build does not have"};
  const Position from = ReadPlace(args.Operands()[0]);
  const Position to = ReadPlace(args.Operands()[1]);

  // These functions take longitude before latitude, though the user types LAT,LON. Swapped
  // arguments would give a wrong path rather than an error.
  const PathTexts shortTexts = ComputePath(from.lon, from.lat, to.lon, to.lat);
  const PathTexts longTexts = LongPathTexts(from.lon, from.lat, to.lon, to.lat);
  if (output.m_bJson) {
    CJsonLine line;
    // The whole answer is one line with nested objects, written only once it is complete. The
    // numeric figures are worked out just for this form.
    line.Object("from", PlaceJson(from))
        .Object("to", PlaceJson(to))
        .Object("short", WayJson(shortTexts, ShortPathFigures(from.lon, from.lat, to.lon, to.lat)))
        .Object("long", WayJson(longTexts, LongPathFigures(from.lon, from.lat, to.lon, to.lat)));
    if (ellipsoid) {
      const CGeodesic geodesic = Wgs84Geodesic(from, to);
      // Only kilometres come from the geodesic; miles are derived by division. Six decimals of a
      // kilometre are millimetres, while the text form below stops at three, which are metres.
      line.Object("ellipsoid", CJsonLine()
                                   .Number("km", geodesic.m_dKilometres, 6)
                                   .Number("miles", geodesic.m_dKilometres / kKilometresPerStatuteMile, 6)
                                   .Number("bearing", geodesic.m_dBearing, 6));
    }
    output.m_out << line.Str() << '\n';
    return kExitDone;
  }
  output.m_out << WayLine("short path", shortTexts) << '\n' << WayLine("long path", longTexts) << '\n';
  if (ellipsoid) {
    const CGeodesic geodesic = Wgs84Geodesic(from, to);
    output.m_out << "ellipsoid: " << FormatFixed(geodesic.m_dKilometres, 3) << " km ("
                 << FormatFixed(geodesic.m_dKilometres / kKilometresPerStatuteMile, 3) << " miles), "
                 << FormatFixed(geodesic.m_dBearing, 2) << " Deg\n";
  }
  return kExitDone;
}

}  // namespace

// --ellipsoid is a flag, so the word after it remains an operand: "--ellipsoid FROM TO" still has
// its two places.
const CCommand& PathCommand() {
  static const CCommand command{
      "path",
      "FROM TO [--ellipsoid]",
      "distance and direction, short and long path, between locators or LAT,LON positions; "
      "--ellipsoid adds the WGS84 geodesic",
      {{"--ellipsoid", CCommandOption::Kind::Flag}},
      RunPath};
  return command;
}

}  // namespace tarnik::cli
