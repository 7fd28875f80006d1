#pragma once

#include <string_view>

// One number of a DMS entry as typed, read as atoi reads it: white space
// (space, \t, \n, \v, \f, \r) skipped, one optional sign, then the decimal
// digits up to the first other character; no digits read as 0. A value beyond
// the int range gives INT_MAX or INT_MIN, which no field accepts, so a long
// number never wraps into a valid one.
int ReadDmsNumber(std::string_view text);
