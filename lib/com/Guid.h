#pragma once
// 128-bit identifiers of classes and interfaces, written as
// "{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}".
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct GUID {
    uint32_t Data1 = 0;
    uint16_t Data2 = 0;
    uint16_t Data3 = 0;
    uint8_t Data4[8] = {};

    friend constexpr bool operator==(const GUID&, const GUID&) = default;
    friend constexpr auto operator<=>(const GUID&, const GUID&) = default;
};

using IID = GUID;
using CLSID = GUID;

inline constexpr GUID GUID_NULL{};

namespace GuidText {
constexpr std::optional<unsigned> HexDigit(char c)
{
    if (c >= '0' && c <= '9') return unsigned(c - '0');
    if (c >= 'a' && c <= 'f') return unsigned(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return unsigned(c - 'A' + 10);
    return std::nullopt;
}

// Reads `digits` hex digits starting at `pos`.
constexpr std::optional<uint32_t> HexField(std::string_view text, size_t pos, size_t digits)
{
    uint32_t value = 0;
    for (size_t i = 0; i < digits; ++i) {
        auto digit = HexDigit(text[pos + i]);
        if (!digit) return std::nullopt;
        value = value << 4 | *digit;
    }
    return value;
}
} // namespace GuidText

// Exactly 38 characters, braces and dashes in place; nullopt otherwise.
constexpr std::optional<GUID> ParseGUID(std::string_view text)
{
    using GuidText::HexField;
    if (text.size() != 38 || text[0] != '{' || text[37] != '}') return std::nullopt;
    for (size_t dash : {9u, 14u, 19u, 24u})
        if (text[dash] != '-') return std::nullopt;

    GUID guid;
    auto d1 = HexField(text, 1, 8);
    auto d2 = HexField(text, 10, 4);
    auto d3 = HexField(text, 15, 4);
    if (!d1 || !d2 || !d3) return std::nullopt;
    guid.Data1 = *d1;
    guid.Data2 = uint16_t(*d2);
    guid.Data3 = uint16_t(*d3);
    constexpr size_t bytePositions[8] = {20, 22, 25, 27, 29, 31, 33, 35};
    for (size_t i = 0; i < 8; ++i) {
        auto byte = HexField(text, bytePositions[i], 2);
        if (!byte) return std::nullopt;
        guid.Data4[i] = uint8_t(*byte);
    }
    return guid;
}

// For identifiers fixed in the source: malformed text does not compile.
consteval GUID MakeGUID(std::string_view text)
{
    auto guid = ParseGUID(text);
    if (!guid) throw "malformed GUID text";
    return *guid;
}

// Upper-case hex in the braced form that ParseGUID reads.
std::string GUIDToString(const GUID& guid);
