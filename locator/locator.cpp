#include "locator/locator.h"

namespace {

constexpr int kHalfCircle = 648000;   // 180 degrees
constexpr int kQuarterCircle = 324000; // 90 degrees

constexpr bool InRange(int value, int lowest, int highest)
{
    return value >= lowest && value <= highest;
}

constexpr bool IsLocatorSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

constexpr char Offset(char base, int steps)
{
    return static_cast<char>(base + steps);
}

}  // namespace

std::string MakeLocator(int lonDeg, int lonMin, int lonSec, bool east,
                        int latDeg, int latMin, int latSec, bool north, Position& position)
{
    if (!InRange(lonDeg, 0, 179) || !InRange(lonMin, 0, 59) || !InRange(lonSec, 0, 59) ||
        !InRange(latDeg, 0, 89) || !InRange(latMin, 0, 59) || !InRange(latSec, 0, 59))
        return {};

    int lon = lonSec + 60 * lonMin + 3600 * lonDeg;
    int lat = latSec + 60 * latMin + 3600 * latDeg;
    if (!east)
        lon = -lon;
    if (!north)
        lat = -lat;
    position = Position{static_cast<ArcSeconds>(lon), static_cast<ArcSeconds>(lat)};

    // Counted from 180 W and 90 S, so both are positive and div/mod are plain.
    const int x = lon + kHalfCircle;
    const int y = lat + kQuarterCircle;
    const char text[6] = {
        Offset('A', x / 72000),
        Offset('A', y / 36000),
        Offset('0', x % 72000 / 7200),
        Offset('0', y % 36000 / 3600),
        Offset('A', x % 7200 / 300),
        Offset('A', y % 3600 / 150),
    };
    return std::string(text, sizeof text);
}

std::string_view TrimLocatorText(std::string_view text)
{
    while (!text.empty() && IsLocatorSpace(text.back()))
        text.remove_suffix(1);
    while (!text.empty() && IsLocatorSpace(text.front()))
        text.remove_prefix(1);
    return text;
}

bool IsValidLocator(std::string_view text)
{
    const std::string_view t = TrimLocatorText(text);
    return t.size() == 6 &&
           InRange(t[0], 'A', 'R') && InRange(t[1], 'A', 'R') &&
           InRange(t[2], '0', '9') && InRange(t[3], '0', '9') &&
           InRange(t[4], 'A', 'X') && InRange(t[5], 'A', 'X');
}

Position LocatorCentre(std::string_view locator)
{
    const auto step = [&](int i, char base) { return locator[i] - base; };
    // South-west corner plus half a subsquare; never exactly 0 on either axis.
    const int lon = 72000 * step(0, 'A') + 7200 * step(2, '0') + 300 * step(4, 'A') - 647850;
    const int lat = 36000 * step(1, 'A') + 3600 * step(3, '0') + 150 * step(5, 'A') - 323925;
    return Position{static_cast<ArcSeconds>(lon), static_cast<ArcSeconds>(lat)};
}
