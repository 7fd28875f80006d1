// For tests and measurements: with TARNIK_VIEW_DUMP set to a path, the view
// writes what is on screen there, one JSON object a line (a window, then its
// controls), whenever it changes.
#pragma once

namespace fltk_view {

void WriteDumpIfChanged();

}  // namespace fltk_view
