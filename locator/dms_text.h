#pragma once

#include <string_view>

// One number of a DMS entry as people write it: white space (space, \t, \n,
// \v, \f, \r) skipped, one optional sign, the decimal digits, then an optional
// fraction after '.' or ',' (a Russian user writes "52,5"); anything after that
// is ignored, and a text without digits reads as 0. Whole numbers read as atoi
// reads them where they fit; the decimal point never depends on the locale.
double ReadDmsNumber(std::string_view text);

// True when the text holds nothing but that white space: the edit was left
// empty, which a side's six edits all being so makes "no position".
bool IsBlankDmsText(std::string_view text);
