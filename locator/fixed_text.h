#pragma once

#include <cstddef>

// Room for any double with up to three decimals and a locale's decimal point.
inline constexpr std::size_t kFixedTextCapacity = 400;

// Writes `value` with `decimals` (0 to 3) digits after the decimal point as
// printf's "%.*f" does: the exact binary value rounded to nearest, ties to
// even, `decimalPoint` between the parts. Returns the end of the text (not
// terminated). printf itself costs a few hundred nanoseconds per number.
char* WriteFixed(char* out, double value, int decimals, const char* decimalPoint);
