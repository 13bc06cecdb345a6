// The writer's type choice for integers and strings, at the boundaries.
#include "classes/ValueWriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using TBytes = std::vector<uint8_t>;

// Uses a fresh writer for each value, so the result is exactly one type byte and its payload.
TBytes IntegerBytes(int64_t value)
{
    TValueWriter writer;
    writer.WriteInteger(value);
    return writer.Bytes();
}

} // namespace

TEST(StreamWriter, IntegerTakesTheSmallestType)
{
    struct TCase {
        int64_t value;
        TBytes bytes;
    };
    // Both sides of each signed limit are covered. 128 does not fit in 8 bits, since 0x80 would
    // read back as -128, so it is written in 16 bits as 80 00; -129 is 0xFF7F and becomes 7F FF.
    const TCase cases[] = {
        {0, {0x02, 0x00}},
        {127, {0x02, 0x7F}},
        {128, {0x03, 0x80, 0x00}},
        {-128, {0x02, 0x80}},
        {-129, {0x03, 0x7F, 0xFF}},
        {32767, {0x03, 0xFF, 0x7F}},
        {32768, {0x04, 0x00, 0x80, 0x00, 0x00}},
        {-32768, {0x03, 0x00, 0x80}},
        {-32769, {0x04, 0xFF, 0x7F, 0xFF, 0xFF}},
        {2147483647, {0x04, 0xFF, 0xFF, 0xFF, 0x7F}},
        {2147483648, {0x13, 0x00, 0x00, 0x00, 0x80, 0x00, 0x00, 0x00, 0x00}},
        {-2147483648LL, {0x04, 0x00, 0x00, 0x00, 0x80}},
        {-2147483649LL, {0x13, 0xFF, 0xFF, 0xFF, 0x7F, 0xFF, 0xFF, 0xFF, 0xFF}},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(IntegerBytes(c.value), c.bytes) << "value " << c.value;
}

TEST(StreamWriter, StringTypeFollowsLengthAndAscii)
{
    struct TCase {
        const char* what;
        std::string text;
        TBytes start; // type byte and length
    };
    // A one-byte length reaches 255, so 256 = 0x100 moves to the type with a four-byte length, 00
    // 01 00 00. One high byte is enough to change the type however short the text, even if it is
    // not valid UTF-8. Lengths count bytes, not characters: the fourth row has four characters but
    // length 5.
    const TCase cases[] = {
        {"empty", "", {0x06, 0x00}},
        {"255 ASCII bytes", std::string(255, 'a'), {0x06, 0xFF}},
        {"256 ASCII bytes", std::string(256, 'a'), {0x0C, 0x00, 0x01, 0x00, 0x00}},
        {"one non-ASCII byte", "caf\xC3\xA9", {0x14, 0x05, 0x00, 0x00, 0x00}},
        {"a lone high byte", "\x80", {0x14, 0x01, 0x00, 0x00, 0x00}},
    };
    for (const TCase& c : cases) {
        TValueWriter writer;
        writer.WriteString(c.text);
        TBytes expected = c.start;
        // The text follows the length unchanged, with no terminator.
        expected.insert(expected.end(), c.text.begin(), c.text.end());
        EXPECT_EQ(writer.Bytes(), expected) << c.what;
    }
}

TEST(StreamWriter, WideStringIsUtf16WithSurrogatePairs)
{
    TValueWriter writer;
    writer.WriteString(TValueType::vaWString, "\xC3\xA9\xF0\x9F\x98\x80"); // é, U+1F600
    // The count is in UTF-16 units, one for é and two for the pair. 0x1F600 - 0x10000 = 0xF600,
    // whose upper ten bits 0x3D give 0xD83D and lower ten bits 0x200 give 0xDE00.
    const TBytes expected = {0x12, 0x03, 0x00, 0x00, 0x00, 0xE9, 0x00, 0x3D, 0xD8, 0x00, 0xDE};
    EXPECT_EQ(writer.Bytes(), expected);
}
