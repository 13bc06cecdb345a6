#pragma once
// The 10-byte x87 extended float of the form format (little-endian: 64-bit
// significand with explicit integer bit, then sign and 15-bit exponent),
// converted bit by bit so that it works whatever long double is.
#include <array>
#include <cstdint>
#include <span>

using TExtendedBytes = std::array<uint8_t, 10>;

TExtendedBytes EncodeExtended(long double value);
long double DecodeExtended(std::span<const uint8_t, 10> bytes);
