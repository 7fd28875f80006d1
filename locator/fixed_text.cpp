#include "locator/fixed_text.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>

namespace {

static_assert(std::numeric_limits<double>::is_iec559, "the rounding reads IEEE 754 bits");

constexpr std::uint64_t kPowersOfTen[] = {1, 10, 100, 1000};

// Below this the mantissa times 1000 fits in 64 bits with room to spare.
constexpr double kLargestExact = 1e15;

// "00" to "99": two digits per division.
constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Digits of `number` (at least `minimumDigits`, zeros in front) written
// backwards from `end`; returns where they begin.
char* WriteDigitsBackwards(char* end, std::uint64_t number, int minimumDigits) {
  char* out = end;
  // 32-bit division where the number allows: every distance and direction.
  while (number > 0xFFFFFFFFu) {
    const std::uint64_t pair = number % 100;
    number /= 100;
    out -= 2;
    std::memcpy(out, kDigitPairs + 2 * pair, 2);
  }
  auto small = static_cast<std::uint32_t>(number);
  while (small >= 100) {
    const std::uint32_t pair = small % 100;
    small /= 100;
    out -= 2;
    std::memcpy(out, kDigitPairs + 2 * pair, 2);
  }
  if (small >= 10) {
    out -= 2;
    std::memcpy(out, kDigitPairs + 2 * small, 2);
  } else {
    *--out = static_cast<char>('0' + small);
  }
  while (end - out < minimumDigits) *--out = '0';
  return out;
}

// Written straight into place once the count is known: a copy of a
// variable length costs a library call.
char* WriteDigits(char* out, std::uint64_t number, int minimumDigits) {
  int count = 1;
  for (std::uint64_t rest = number; rest >= 10; rest /= 10) ++count;
  if (count < minimumDigits) count = minimumDigits;
  char* const end = out + count;
  WriteDigitsBackwards(end, number, minimumDigits);
  return end;
}

// |value| * 10^decimals rounded to the nearest integer, ties to even, exactly:
// |value| = mantissa * 2^exponent with integers read from its bits.
std::uint64_t ScaleAndRound(double value, int decimals) {
  std::uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  const int biasedExponent = static_cast<int>(bits >> 52 & 0x7FF);
  std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
  if (biasedExponent != 0) mantissa |= std::uint64_t{1} << 52;
  const int exponent = (biasedExponent != 0 ? biasedExponent : 1) - 1075;

  const std::uint64_t scaled = mantissa * kPowersOfTen[decimals];  // < 2^63
  if (exponent >= 0) return scaled << exponent;                    // |value| < 1e15 keeps this in range
  const int shift = -exponent;
  if (shift >= 64) return 0;  // below 2^63 * 2^-64, so under one half
  const std::uint64_t whole = scaled >> shift;
  const std::uint64_t rest = scaled & ((std::uint64_t{1} << shift) - 1);
  const std::uint64_t half = std::uint64_t{1} << (shift - 1);
  return rest > half || (rest == half && (whole & 1) != 0) ? whole + 1 : whole;
}

}  // namespace

char* WriteFixed(char* out, double value, int decimals, const char* decimalPoint) {
  if (!(std::fabs(value) < kLargestExact) || decimals < 0 || decimals > 3) {
    const int length = std::snprintf(out, kFixedTextCapacity, "%.*f", decimals, value);
    const std::size_t written = length > 0 ? static_cast<std::size_t>(length) : 0;
    return out + (written < kFixedTextCapacity ? written : kFixedTextCapacity - 1);
  }
  if (std::signbit(value)) *out++ = '-';
  const std::uint64_t scaled = ScaleAndRound(value, decimals);
  const std::uint64_t unit = kPowersOfTen[decimals];
  out = WriteDigits(out, scaled / unit, 1);
  if (decimals > 0) {
    if (decimalPoint[0] != '\0' && decimalPoint[1] == '\0') {
      *out++ = decimalPoint[0];  // every locale but a few
    } else {
      const std::size_t pointLength = std::strlen(decimalPoint);
      std::memcpy(out, decimalPoint, pointLength);
      out += pointLength;
    }
    out = WriteDigits(out, scaled % unit, decimals);
  }
  return out;
}
