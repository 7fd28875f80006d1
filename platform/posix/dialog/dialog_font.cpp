/*
 * Keeps a process-wide registry of the fonts that dialog templates name and gives each a handle
 * with its dialog base units. TemplateFont looks the font up by face, size, weight and slant. For
 * a new one it asks the installed metrics callback and falls back on scaled fixed metrics. The
 * units are stored with the handle, so BaseUnitsOf gives the same answer for as long as the handle
 * is used. Installing another callback empties the lookup map but not the handle table, so handles
 * already given out keep working with their old units.
 */
#include "dialog/dialog_font.h"

#include "posix_frontend.h"
#include "user/user_handles.h"

#include <cmath>
#include <map>
#include <tuple>

namespace tarnik::posix_user {

namespace {

struct FontInfo {
  std::string faceName;
  int pointSize;
  int weight;
  bool italic;
  SIZE baseUnits;
};

// Metrics of "MS Sans Serif" at 8 points on a 96 dpi screen.
constexpr int kHeadlessWidth = 6;
constexpr int kHeadlessHeight = 13;
constexpr int kHeadlessPoints = 8;

struct FontRegistry {
  std::mutex mutex;
  PosixFontMetrics metrics;
  std::map<std::tuple<std::string, int, int, bool>, HFONT> byKey;
  HandleTable<FontInfo> table;
};

FontRegistry& Fonts() {
  static FontRegistry registry;
  return registry;
}

// Scales the 8-point metrics in proportion: 12 points give 9 x 20, the height being 19.5 rounded
// up. A size of zero or less counts as 8 points.
SIZE HeadlessBaseUnits(int pointSize) {
  if (pointSize <= 0) pointSize = kHeadlessPoints;
  const double scale = static_cast<double>(pointSize) / kHeadlessPoints;
  return {static_cast<LONG>(std::lround(kHeadlessWidth * scale)),
          static_cast<LONG>(std::lround(kHeadlessHeight * scale))};
}

}  // namespace

HFONT TemplateFont(const std::string& faceName, int pointSize, int weight, bool italic) {
  FontRegistry& fonts = Fonts();
  PosixFontMetrics metrics;
  {
    std::lock_guard<std::mutex> lock(fonts.mutex);
    const auto found = fonts.byKey.find({faceName, pointSize, weight, italic});
    if (found != fonts.byKey.end()) return found->second;
    // The callback is copied under the lock and called after its release, so foreign code does not
    // run while the registry is locked.
    metrics = fonts.metrics;
  }
  SIZE units = HeadlessBaseUnits(pointSize);
  SIZE measured = {0, 0};
  // A measurement counts only if the callback reports success and both sizes are positive.
  if (metrics && metrics(faceName, pointSize, weight, italic, &measured) && measured.cx > 0 &&
      measured.cy > 0)
    units = measured;
  auto info = std::make_shared<FontInfo>(FontInfo{faceName, pointSize, weight, italic, units});
  const HFONT font = HandleFrom<HFONT>(fonts.table.Add(info));
  std::lock_guard<std::mutex> lock(fonts.mutex);
  fonts.byKey[{faceName, pointSize, weight, italic}] = font;
  return font;
}

SIZE BaseUnitsOf(HFONT font) {
  // A handle that is not in the table gets the system units.
  if (const auto info = Fonts().table.Find(HandleValue(font))) return info->baseUnits;
  return SystemBaseUnits();
}

SIZE SystemBaseUnits() { return {8, 16}; }

}  // namespace tarnik::posix_user

void PosixSetFontMetrics(PosixFontMetrics metrics) {
  auto& fonts = tarnik::posix_user::Fonts();
  std::lock_guard<std::mutex> lock(fonts.mutex);
  fonts.metrics = std::move(metrics);
  // Fonts met from now on are measured anew.
  fonts.byKey.clear();
}

bool PosixDescribeFont(HFONT font, std::string* faceName, int* pointSize) {
  const auto info = tarnik::posix_user::Fonts().table.Find(tarnik::posix_user::HandleValue(font));
  if (!info) return false;
  if (faceName) *faceName = info->faceName;
  if (pointSize) *pointSize = info->pointSize;
  return true;
}
