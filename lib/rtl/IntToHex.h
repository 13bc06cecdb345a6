#pragma once
// Upper-case hexadecimal text of a number, as the failure texts and the form
// descriptions write it.
#include <cstddef>
#include <cstdint>
#include <string>

// At least `digits` digits, zeros in front: IntToHex(0x1A2B, 8) gives "00001A2B".
inline std::string IntToHex(uint64_t value, size_t digits)
{
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string text;
    do {
        text.insert(text.begin(), Digits[value & 0xF]);
        value >>= 4;
    } while (value != 0);
    if (text.size() < digits)
        text.insert(0, digits - text.size(), '0');
    return text;
}
