// Fonts named by dialog templates and their dialog base units.
#pragma once

#include "win32_types.h"

#include <string>

namespace tarnik::posix_user {

// One handle per face, size, weight and slant, kept for the process.
HFONT TemplateFont(const std::string& faceName, int pointSize, int weight, bool italic);
// Average character width and height in pixels.
SIZE BaseUnitsOf(HFONT font);
// Of the system font, for dialogs without a font of their own.
SIZE SystemBaseUnits();

}  // namespace tarnik::posix_user
