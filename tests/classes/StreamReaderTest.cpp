// Malformed binary streams: each ends in a clear EReadError, never a crash.
#include "classes/ClassesTexts.h"
#include "classes/FormBinary.h"
#include "classes/ValueReader.h"
#include "rtl/Exception.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using TBytes = std::vector<uint8_t>;

// "TPF0", an object TA named A whose one property P has the given value bytes.
TBytes WithValue(const TBytes& value)
{
    // Each name is preceded by its length in one byte, and the value's type byte must follow
    // directly after 'P'.
    TBytes bytes = {'T', 'P', 'F', '0', 2, 'T', 'A', 1, 'A', 1, 'P'};
    bytes.insert(bytes.end(), value.begin(), value.end());
    // The first zero ends the property list and the second ends the list of child objects.
    bytes.insert(bytes.end(), {0x00, 0x00});
    return bytes;
}

// Gives depth list openers followed by as many terminators, so NestedLists(2) has the value 01 01
// 00 00. The lists are balanced, which leaves the depth as the only reason to refuse them.
TBytes NestedLists(int depth)
{
    TBytes value(size_t(depth), 0x01);
    value.insert(value.end(), size_t(depth), 0x00);
    return WithValue(value);
}

// The object is already complete before the extra byte, so a parser that stopped at the end of the
// root would accept this stream.
TBytes WithTrailingByte()
{
    TBytes bytes = WithValue({0x08});
    bytes.push_back(0x00);
    return bytes;
}

// Turns the outcome into text that the table can compare. Only EReadError is caught: any other
// exception escapes and fails the test, and a stream that parses shows up as "(accepted)".
std::string ReadFailure(const TBytes& stream)
{
    try {
        ParseFormBinary(stream);
    } catch (const EReadError& error) {
        return error.Message();
    }
    return "(accepted)";
}

} // namespace

TEST(StreamReader, MalformedStreamsFailClearly)
{
    struct TCase {
        const char* what;
        TBytes stream;
        std::string_view message;
    };
    // The lengths are little-endian and far larger than the data behind them. The wide string
    // claims 0x80000000 units; doubled to a byte count in 32 bits that would wrap to 0 and pass a
    // bounds check, so it has to be refused before any such wrap.
    const TCase cases[] = {
        {"empty stream", {}, ClassesTexts::ReadError},
        {"bad signature", {'T', 'P', 'F', '1', 2, 'T', 'A', 1, 'A', 0, 0}, ClassesTexts::InvalidImage},
        {"unknown type byte", WithValue({22}), ClassesTexts::InvalidImage},
        {"type byte 0xFF", WithValue({0xFF}), ClassesTexts::InvalidImage},
        {"long string longer than the stream", WithValue({0x0C, 0xFF, 0xFF, 0xFF, 0xFF}), ClassesTexts::ReadError},
        {"wide string longer than the stream", WithValue({0x12, 0x00, 0x00, 0x00, 0x80, 'a', 0}),
         ClassesTexts::ReadError},
        {"binary longer than the stream", WithValue({0x0A, 0x10, 0x00, 0x00, 0x00, 0x01}), ClassesTexts::ReadError},
        {"collection item without a list", WithValue({0x0E, 0x06, 0x01, 'x', 0x00}), ClassesTexts::InvalidImage},
        {"child position that is no integer",
         {'T', 'P', 'F', '0', 0xF2, 0x06, 0x01, 'x', 2, 'T', 'A', 1, 'A', 0, 0}, ClassesTexts::InvalidPropertyValue},
        {"data after the root object", WithTrailingByte(), ClassesTexts::InvalidImage},
        {"lists nested too deeply", NestedLists(1000), ClassesTexts::InvalidImage},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(ReadFailure(c.stream), c.message) << c.what;
}

TEST(StreamReader, SkipValueBoundsItsDepth)
{
    // Walks the stream by hand up to the value: signature, object header and property name must be
    // consumed in this order, so that ReadValueType lands on the first list opener. The depth
    // limit is thus checked on SkipValue itself, without ParseFormBinary.
    const TBytes deep = NestedLists(1000);
    TValueReader reader(deep);
    reader.ReadSignature();
    reader.ReadObjectHeader();
    reader.ReadShortString();
    try {
        reader.SkipValue(reader.ReadValueType());
        FAIL() << "deep lists were skipped";
    } catch (const EReadError& error) {
        EXPECT_EQ(error.Message(), ClassesTexts::InvalidImage);
    }
}

TEST(StreamReader, TypedReadsRejectOtherTypes)
{
    // The zeros are enough data for a read that wrongly went ahead, so the throws must come from
    // the type check and not from running out of bytes.
    const TBytes data = {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    TValueReader reader(data);
    EXPECT_THROW(reader.ReadInteger(TValueType::vaString), EReadError);
    EXPECT_THROW(reader.ReadFloat(TValueType::vaIdent), EReadError);
    EXPECT_THROW(reader.ReadString(TValueType::vaInt8), EReadError);
    EXPECT_THROW(reader.ReadIdent(TValueType::vaString), EReadError);
    // A refused type consumes nothing, so the reader still stands where it was.
    EXPECT_EQ(reader.Position(), 0u);
    // The text comes from the type alone.
    EXPECT_EQ(reader.ReadIdent(TValueType::vaNil), "nil");
}

TEST(StreamReader, EndOfListAtTheEndIsAReadError)
{
    TValueReader reader(std::span<const uint8_t>{});
    EXPECT_THROW(reader.EndOfList(), EReadError);
    EXPECT_TRUE(reader.AtEnd());
}

TEST(StreamReader, UnpairedSurrogateBecomesReplacementCharacter)
{
    // The type is passed in by the caller, so the data begins with the count: two units, 0xD800
    // and 'a'. The high surrogate has no partner and becomes U+FFFD, while the 'a' after it must
    // be kept and not swallowed as the second half.
    const TBytes data = {0x02, 0x00, 0x00, 0x00, 0x00, 0xD8, 'a', 0x00};
    TValueReader reader(data);
    // The literal is split because 'a' is a hex digit and would otherwise be taken into the \xBD
    // escape.
    EXPECT_EQ(reader.ReadString(TValueType::vaWString), "\xEF\xBF\xBD" "a");
}
