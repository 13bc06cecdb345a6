/*
 * Chooses one to four bytes by the code point's size and appends them lead byte first, keeping
 * what the string already holds.
 */
#pragma once
// Appends a Unicode code point to a UTF-8 string.
#include <cstdint>
#include <string>

inline void AppendUtf8(std::string& out, uint32_t codePoint)
{
    if (codePoint < 0x80) {
        out += char(codePoint);
    } else if (codePoint < 0x800) {
        out += char(0xC0 | (codePoint >> 6));
        out += char(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        // For example, 0x20AC gives E2 82 AC: four bits, then six and six.
        out += char(0xE0 | (codePoint >> 12));
        out += char(0x80 | ((codePoint >> 6) & 0x3F));
        out += char(0x80 | (codePoint & 0x3F));
    } else {
        // 0x1F600 gives F0 9F 98 80.
        out += char(0xF0 | (codePoint >> 18));
        out += char(0x80 | ((codePoint >> 12) & 0x3F));
        out += char(0x80 | ((codePoint >> 6) & 0x3F));
        out += char(0x80 | (codePoint & 0x3F));
    }
}
