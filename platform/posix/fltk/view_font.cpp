#include "view_font.h"

#include "posix_frontend.h"
#include "view_state.h"

#include <FL/Enumerations.H>
#include <FL/Fl.H>
#include <FL/fl_draw.H>
#include <fontconfig/fontconfig.h>

#include <FL/x.H>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <strings.h>

namespace tarnik::fltk_view {

namespace {

// Faces with Cyrillic glyphs whose size for 8 points gives the base units of
// "MS Sans Serif" (6 x 13) or close, and fits every template text.
// FLTK keeps the pointer to a font's name, not a copy, for as long as the
// process runs (a view installed again compares with it), so the Xft names
// are literals: a leading space for regular, 'B' for bold.
struct Candidate {
  const char* family;
  const char* regularName;
  const char* boldName;
  int pixelsFor8Points;
};
constexpr Candidate kCandidates[] = {
    {"Liberation Sans", " Liberation Sans", "BLiberation Sans", 11},
    {"DejaVu Sans", " DejaVu Sans", "BDejaVu Sans", 11},
};
constexpr int kTemplatePoints = 8;
// The resolution the candidates' sizes are for, and what a resolution outside
// the range of real screens stands for.
constexpr double kBaseDpi = 96.0;
constexpr double kLowestDpi = 32.0, kHighestDpi = 1024.0;
constexpr Fl_Font kRegularSlot = FL_FREE_FONT;
constexpr Fl_Font kBoldSlot = FL_FREE_FONT + 1;

FltkViewFont& ChosenFont() { return ViewState().font; }

bool FaceInstalled(const char* family) {
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family));
  if (!pattern) return false;
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  bool found = false;
  FcChar8* matched = nullptr;
  if (match && FcPatternGetString(match, FC_FAMILY, 0, &matched) == FcResultMatch)
    found = strcasecmp(reinterpret_cast<const char*>(matched), family) == 0;
  if (match) FcPatternDestroy(match);
  FcPatternDestroy(pattern);
  return found;
}

// The screen's resolution as the user's desktop gives it to GTK, Qt and Xft
// programs: the Xft.dpi resource, 96 when it is absent or nonsense.
double ScreenDpi() {
  const char* text = XGetDefault(fl_display, "Xft", "dpi");
  if (!text) return kBaseDpi;
  char* end = nullptr;
  const double dpi = std::strtod(text, &end);
  if (end == text || !(dpi >= kLowestDpi && dpi <= kHighestDpi)) return kBaseDpi;
  return dpi;
}

}  // namespace

SIZE MeasureBaseUnits(int flFont, int pixelSize) {
  fl_font(flFont, pixelSize);
  const int total = static_cast<int>(fl_width("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"));
  return {(total / 26 + 1) / 2, fl_height()};
}

void SelectDialogFont() {
  const Candidate* chosen = &kCandidates[0];
  for (const Candidate& candidate : kCandidates)
    if (FaceInstalled(candidate.family)) {
      chosen = &candidate;
      break;
    }
  Fl::set_font(kRegularSlot, chosen->regularName);
  Fl::set_font(kBoldSlot, chosen->boldName);
  FltkViewFont& font = ChosenFont();
  font.face = chosen->family;
  font.flFont = kRegularSlot;
  font.dpi = ScreenDpi();
  font.pixelSize = static_cast<int>(std::lround(chosen->pixelsFor8Points * font.dpi / kBaseDpi));
  font.baseUnits = MeasureBaseUnits(kRegularSlot, font.pixelSize);
}

FltkViewFont DialogFont() { return ChosenFont(); }

int BoldDialogFont() { return kBoldSlot; }

int PixelSizeFor(int pointSize) {
  if (pointSize <= 0) pointSize = kTemplatePoints;
  return static_cast<int>(
      std::lround(static_cast<double>(ChosenFont().pixelSize) * pointSize / kTemplatePoints));
}

int Scaled(int pixels) {
  const double dpi = ChosenFont().dpi > 0 ? ChosenFont().dpi : kBaseDpi;
  return std::max(pixels > 0 ? 1 : 0, static_cast<int>(std::lround(pixels * dpi / kBaseDpi)));
}

void UseFontOf(HFONT font) {
  int points = kTemplatePoints;
  if (!font || !PosixDescribeFont(font, nullptr, &points)) points = kTemplatePoints;
  fl_font(ChosenFont().flFont, PixelSizeFor(points));
}

}  // namespace tarnik::fltk_view
