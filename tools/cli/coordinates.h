// Positions as people type them: decimal degrees ("50.4375", "-121.5") or
// degrees, minutes and seconds with a hemisphere ("50°26'15\"N",
// "50 26 15 N", "030d27m30sE").
#pragma once

#include "locator/arc_seconds.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnik::cli {

enum class Axis { Latitude, Longitude };

// The coordinate in arc-seconds; nothing, with `error` saying why, when the
// text is not one or lies beyond 90 (latitude) or 180 (longitude) degrees.
std::optional<ArcSeconds> ParseCoordinate(std::string_view text, Axis axis, std::string& error);

// Latitude then longitude, in one word or spread over several
// ("50 26 15 N 030 27 30 E").
std::optional<Position> ParseLatLon(const std::vector<std::string>& words, std::string& error);

// A locator of 2 to 10 characters (its centre) or "LAT,LON".
std::optional<Position> ParsePlace(const std::string& text, std::string& error);

}  // namespace tarnik::cli
