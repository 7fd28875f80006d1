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

char* WriteDigits(char* out, std::uint64_t number, int minimumDigits)
{
    char digits[20];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + number % 10);
        number /= 10;
    } while (number != 0 || count < minimumDigits);
    while (count > 0)
        *out++ = digits[--count];
    return out;
}

// |value| * 10^decimals rounded to the nearest integer, ties to even, exactly:
// |value| = mantissa * 2^exponent with integers read from its bits.
std::uint64_t ScaleAndRound(double value, int decimals)
{
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    const int biasedExponent = static_cast<int>(bits >> 52 & 0x7FF);
    std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
    if (biasedExponent != 0)
        mantissa |= std::uint64_t{1} << 52;
    const int exponent = (biasedExponent != 0 ? biasedExponent : 1) - 1075;

    const std::uint64_t scaled = mantissa * kPowersOfTen[decimals];  // < 2^63
    if (exponent >= 0)
        return scaled << exponent;  // |value| < 1e15 keeps this in range
    const int shift = -exponent;
    if (shift >= 64)
        return 0;  // below 2^63 * 2^-64, so under one half
    const std::uint64_t whole = scaled >> shift;
    const std::uint64_t rest = scaled & ((std::uint64_t{1} << shift) - 1);
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    return rest > half || (rest == half && (whole & 1) != 0) ? whole + 1 : whole;
}

}  // namespace

char* WriteFixed(char* out, double value, int decimals, const char* decimalPoint)
{
    if (!(std::fabs(value) < kLargestExact) || decimals < 0 || decimals > 3) {
        const int length = std::snprintf(out, kFixedTextCapacity, "%.*f", decimals, value);
        const std::size_t written = length > 0 ? static_cast<std::size_t>(length) : 0;
        return out + (written < kFixedTextCapacity ? written : kFixedTextCapacity - 1);
    }
    if (std::signbit(value))
        *out++ = '-';
    const std::uint64_t scaled = ScaleAndRound(value, decimals);
    const std::uint64_t unit = kPowersOfTen[decimals];
    out = WriteDigits(out, scaled / unit, 1);
    if (decimals > 0) {
        const std::size_t pointLength = std::strlen(decimalPoint);
        std::memcpy(out, decimalPoint, pointLength);
        out = WriteDigits(out + pointLength, scaled % unit, decimals);
    }
    return out;
}
