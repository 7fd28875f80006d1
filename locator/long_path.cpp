#include "locator/long_path.h"

#include "locator/fixed_text.h"
#include "locator/sphere.h"

#include <cmath>
#include <cstring>

namespace {

char* Append(char* out, const char* text) {
  const std::size_t length = std::strlen(text);
  std::memcpy(out, text, length);
  return out + length;
}

}  // namespace

PathFigures LongPathFigures(ArcSeconds myLon, ArcSeconds myLat, ArcSeconds targetLon, ArcSeconds targetLat) {
  const PathFigures shortPath = ShortPathFigures(myLon, myLat, targetLon, targetLat);
  const double nauticalMiles = kCircleNauticalMiles - shortPath.kilometres / kKilometresPerNauticalMile;
  double bearing = shortPath.bearing + 180;
  if (bearing >= 360) bearing -= 360;
  const double kilometres = nauticalMiles * kKilometresPerNauticalMile;
  return PathFigures{kilometres, kilometres / kKilometresPerStatuteMile, bearing};
}

PathTexts LongPathTexts(ArcSeconds myLon, ArcSeconds myLat, ArcSeconds targetLon, ArcSeconds targetLat) {
  const PathFigures figures = LongPathFigures(myLon, myLat, targetLon, targetLat);
  if (!std::isfinite(figures.kilometres)) return {};
  // Half the circle or more: always above 100 km, so whole numbers.
  char text[2 * kFixedTextCapacity + 16];
  char* end = WriteFixed(text, figures.kilometres, 0, "");
  end = Append(end, " km (");
  end = WriteFixed(end, figures.miles, 0, "");
  end = Append(end, " miles)");
  PathTexts texts;
  texts.distance = PathText(text, end);
  if (!std::isnan(figures.bearing)) {
    // The distance has been copied into its PathText, so the buffer is free for reuse.
    end = Append(WriteFixed(text, figures.bearing, 0, ""), " Deg");
    texts.direction = PathText(text, end);
  }
  return texts;
}
