// The 10-byte x87 float, bit for bit. The expected bytes were worked out by
// hand: significand with explicit integer bit, little-endian, then the
// 15-bit exponent biased by 16383 with the sign on top.
#include "classes/ExtendedFloat.h"

#include "ExtendedPrecision.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

// Each row is checked in both directions against fixed bytes, so an encoder and decoder that share
// the same mistake cannot cancel out.
TEST(StreamExtended, KnownValuesEncodeAndDecode)
{
    // The rows need a 64-bit significand. With a narrower long double, literals such as 0.1L would
    // already be rounded before they were encoded.
    if (!HasExtendedPrecision())
        GTEST_SKIP() << "long double arithmetic lacks x87 precision here";
    struct TCase {
        long double value;
        TExtendedBytes bytes;
    };
    // For example, -2.5 is -1.25 * 2^1: the exponent 1 + 16383 = 0x4000 gains the sign bit to make
    // 0xC000, and the significand 1.25 is 0xA0 followed by zero bytes.
    const TCase cases[] = {
        // 38282.4559287963 = 1.168... * 2^15: exponent 0x400E, significand 0x958A74B7BFE569C4
        {38282.4559287963L, {0xC4, 0x69, 0xE5, 0xBF, 0xB7, 0x74, 0x8A, 0x95, 0x0E, 0x40}},
        {1.0L, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0xFF, 0x3F}},
        {-1.0L, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0xFF, 0xBF}},
        {-2.5L, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xA0, 0x00, 0xC0}},
        {0.1L, {0xCD, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xFB, 0x3F}},
        {0.0L, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {-0.0L, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0x80}},
        {std::numeric_limits<long double>::infinity(), {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x7F}},
        {std::numeric_limits<long double>::denorm_min(), {0x01, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x00}},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(EncodeExtended(c.value), c.bytes) << "value " << c.value;
        const long double decoded = DecodeExtended(c.bytes);
        EXPECT_EQ(decoded, c.value) << "value " << c.value;
        // -0.0 == 0.0 holds, so the comparison above would miss a lost sign on zero.
        EXPECT_EQ(std::signbit(decoded), std::signbit(c.value)) << "value " << c.value;
    }
}

TEST(StreamExtended, OddPatternsDecodeAsTheX87Does)
{
    const TExtendedBytes unnormal = {0, 0, 0, 0, 0, 0, 0, 0x40, 0xFF, 0x3F}; // integer bit clear
    const TExtendedBytes pseudoDenormal = {0, 0, 0, 0, 0, 0, 0, 0x80, 0x00, 0x00};
    const TExtendedBytes nan = {0, 0, 0, 0, 0, 0, 0, 0xC0, 0xFF, 0x7F};
    EXPECT_TRUE(std::isnan(DecodeExtended(unnormal)));
    // Exponent field 0 scales like field 1, so the set integer bit is worth 2^(1 - 16383) =
    // 2^-16382.
    EXPECT_EQ(DecodeExtended(pseudoDenormal), std::ldexp(1.0L, -16382));
    EXPECT_TRUE(std::isnan(DecodeExtended(nan)));
    // A NaN equals nothing, itself included, so the round trip can only be checked with isnan.
    EXPECT_TRUE(std::isnan(DecodeExtended(EncodeExtended(std::numeric_limits<long double>::quiet_NaN()))));
}
