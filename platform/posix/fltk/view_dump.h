// For tests and measurements: with FltkViewOptions::dumpPath set, the view
// writes what is on screen there, one JSON object a line (a window, then its
// controls), whenever it changes.
#pragma once

namespace tarnik::fltk_view {

void WriteDumpIfChanged();

}  // namespace tarnik::fltk_view
