/*
 * Checks GUIDs and their braced text form: MakeGUID at compile time, ParseGUID and GUIDToString at
 * run time, and the comparison operators.
 */
#include "com/Guid.h"

#include <gtest/gtest.h>

namespace {
constexpr GUID Connection = MakeGUID("{00000514-0000-0010-8000-00AA006D2EA4}");
// Evaluated by the compiler, so MakeGUID must stay constexpr. The first three groups become
// numbers, 00000514 giving 0x514, while the last two fill Data4 byte by byte from 80 to A4.
static_assert(Connection.Data1 == 0x514 && Connection.Data2 == 0 && Connection.Data3 == 0x10);
static_assert(Connection.Data4[0] == 0x80 && Connection.Data4[7] == 0xA4);
static_assert(Connection != MakeGUID("{00000507-0000-0010-8000-00AA006D2EA4}"));

TEST(Guid, TextRoundTripIsUpperCaseBraced)
{
    // Lower-case digits are accepted on input; the output is upper case whatever was read.
    auto parsed = ParseGUID("{b196b286-bab4-101a-b69c-00aa00341d07}");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(GUIDToString(*parsed), "{B196B286-BAB4-101A-B69C-00AA00341D07}");
    EXPECT_EQ(GUIDToString(Connection), "{00000514-0000-0010-8000-00AA006D2EA4}");
    EXPECT_EQ(GUIDToString(GUID_NULL), "{00000000-0000-0000-0000-000000000000}");
}

TEST(Guid, MalformedTextIsRefused)
{
    const char* cases[] = {
        "",
        "00000514-0000-0010-8000-00AA006D2EA4",     // no braces
        "{00000514-0000-0010-8000-00AA006D2EA4",    // no closing brace
        "{00000514-0000-0010-8000-00AA006D2EA4}x",  // trailing text
        "{00000514-0000-0010-800000AA006D2EA4-}",   // dash misplaced
        "{0000051G-0000-0010-8000-00AA006D2EA4}",   // not hex
        "{00000514-0000-0010-8000-00AA006D2EA }",   // blank inside
        "{+0000514-0000-0010-8000-00AA006D2EA4}",   // sign
    };
    for (const char* text : cases) EXPECT_FALSE(ParseGUID(text)) << "text: " << text;
}

TEST(Guid, OrderAndEqualityUseEveryField)
{
    // The two differ only at opposite ends, in Data1 and in the last byte of Data4. That b sorts
    // first shows that Data1 outweighs the later fields.
    auto a = *ParseGUID("{00000001-0000-0000-0000-000000000000}");
    auto b = *ParseGUID("{00000000-0000-0000-0000-000000000001}");
    EXPECT_NE(a, b);
    EXPECT_LT(b, a);
}
} // namespace
