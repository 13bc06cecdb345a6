/*
 * Converts a long double to the ten bytes of an extended float and back, by arithmetic on exponent
 * and significand rather than by copying memory. Encoding settles NaN, infinity and zero first,
 * then splits the magnitude with frexp and hands sign, exponent and significand to Pack. Decoding
 * collects the same three parts from the bytes and scales the significand by a power of two. The
 * sign travels apart from the magnitude both ways, so negative zero survives.
 */
#include "classes/ExtendedFloat.h"

#include <cmath>
#include <limits>

namespace {

constexpr int ExponentBias = 16383;
constexpr int MaxExponent = 0x7FFF;
constexpr int SignificandBits = 64;
constexpr uint64_t IntegerBit = uint64_t(1) << 63;
constexpr uint64_t QuietNaN = IntegerBit | (uint64_t(1) << 62);

// Lowest byte first; the sign shares the last two bytes with the exponent. For 1.0 the exponent is
// 16383, so bytes 8 and 9 become FF and 3F.
TExtendedBytes Pack(bool negative, int exponent, uint64_t significand)
{
    TExtendedBytes bytes{};
    for (int i = 0; i < 8; ++i)
        bytes[i] = uint8_t(significand >> (8 * i));
    const unsigned top = unsigned(exponent) | (negative ? 0x8000u : 0u);
    bytes[8] = uint8_t(top);
    bytes[9] = uint8_t(top >> 8);
    return bytes;
}

// Rounds a non-negative value below 2^64 (after scaling) to the integer significand.
uint64_t ToSignificand(long double scaled)
{
    return uint64_t(std::rint(scaled));
}

} // namespace

TExtendedBytes EncodeExtended(long double value)
{
    const bool negative = std::signbit(value);
    if (std::isnan(value))
        return Pack(negative, MaxExponent, QuietNaN);
    if (std::isinf(value))
        return Pack(negative, MaxExponent, IntegerBit);
    if (value == 0)
        return Pack(negative, 0, 0);

    const long double magnitude = std::fabs(value);
    int binaryExponent = 0;
    const long double fraction = std::frexp(magnitude, &binaryExponent); // magnitude = fraction * 2^e, fraction in [0.5, 1)
    // frexp puts the fraction in [0.5, 1) while the format counts from 1, hence the minus one: 1.0
    // is 0.5 * 2^1, which gives 0 + 16383.
    int exponent = binaryExponent - 1 + ExponentBias;
    if (exponent <= 0) {
        // Denormal: the exponent field is 0 and the scale is that of exponent 1.
        const uint64_t significand = ToSignificand(std::ldexp(magnitude, ExponentBias - 1 + SignificandBits - 1));
        // Rounding can carry a denormal up into the integer bit; it is then the smallest normal
        // number and needs exponent 1.
        return Pack(negative, (significand & IntegerBit) ? 1 : 0, significand);
    }
    long double scaled = std::rint(std::ldexp(fraction, SignificandBits));
    if (scaled >= std::ldexp(1.0L, SignificandBits)) { // rounding carried out of a wider long double
        scaled /= 2;
        ++exponent;
    }
    // Too large for the format, so it becomes infinity. This must follow the carry above, which
    // can raise the exponent to the maximum.
    if (exponent >= MaxExponent)
        return Pack(negative, MaxExponent, IntegerBit);
    return Pack(negative, exponent, ToSignificand(scaled));
}

long double DecodeExtended(std::span<const uint8_t, 10> bytes)
{
    uint64_t significand = 0;
    for (int i = 7; i >= 0; --i)
        significand = (significand << 8) | bytes[i];
    const unsigned top = unsigned(bytes[8]) | (unsigned(bytes[9]) << 8);
    const bool negative = (top & 0x8000u) != 0;
    const int exponent = int(top & 0x7FFFu);

    long double magnitude = 0;
    if (exponent == MaxExponent) {
        magnitude = significand == IntegerBit ? std::numeric_limits<long double>::infinity()
                                              : std::numeric_limits<long double>::quiet_NaN();
    } else if (exponent == 0) {
        magnitude = std::ldexp(static_cast<long double>(significand), 1 - ExponentBias - (SignificandBits - 1));
    } else if ((significand & IntegerBit) == 0) {
        magnitude = std::numeric_limits<long double>::quiet_NaN(); // unnormal: the x87 rejects it too
    } else {
        // The significand is read as a whole number, so 63 more powers of two come off: for 1.0,
        // 2^63 is scaled by 2^-63.
        magnitude = std::ldexp(static_cast<long double>(significand), exponent - ExponentBias - (SignificandBits - 1));
    }
    return negative ? -magnitude : magnitude;
}
