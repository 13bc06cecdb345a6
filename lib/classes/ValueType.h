#pragma once
// Type bytes and object flags of the binary form format.
#include <cstdint>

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

// Deepest nesting of objects, lists and collections that the readers and the
// text parser accept; keeps recursion bounded on hostile input.
inline constexpr int MaxFormNesting = 100;
