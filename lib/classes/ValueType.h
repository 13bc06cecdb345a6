#pragma once
// Type bytes and object flags of the binary form format.
#include <cstddef>
#include <cstdint>
#include <string_view>

enum class TValueType : uint8_t {
    vaNull, vaList, vaInt8, vaInt16, vaInt32, vaExtended, vaString, vaIdent, vaFalse, vaTrue, vaBinary, vaSet,
    vaLString, vaNil, vaCollection, vaSingle, vaCurrency, vaDate, vaWString, vaInt64, vaUTF8String, vaDouble
};

constexpr bool IsIntegerType(TValueType type)
{
    return type == TValueType::vaInt8 || type == TValueType::vaInt16 || type == TValueType::vaInt32
        || type == TValueType::vaInt64;
}

enum TFilerFlag : uint8_t { ffInherited = 1, ffChildPos = 2, ffInline = 4 };

// What every stream starts with.
inline constexpr std::string_view FormSignature = "TPF0";
// An object header that starts with a byte whose high four bits are all set
// carries TFilerFlag bits in its low four.
inline constexpr uint8_t FilerFlagsPrefix = 0xF0;
// The longest short string: names, identifiers and vaString values.
inline constexpr size_t MaxShortStringLength = 255;
// vaCurrency stores the value times 10000 as a 64-bit integer.
inline constexpr int CurrencyDecimals = 4;
inline constexpr int64_t CurrencyScale = 10000;

// Deepest nesting of objects, lists and collections that the readers and the
// text parser accept; keeps recursion bounded on hostile input.
inline constexpr int MaxFormNesting = 100;
