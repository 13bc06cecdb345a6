// The binary form format, byte for byte, against a description that uses
// every value type the text can produce.
#include "classes/ClassesTexts.h"
#include "classes/FormBinary.h"
#include "classes/FormTextParser.h"
#include "classes/FormTextWriter.h"
#include "classes/ValueReader.h"
#include "rtl/Exception.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using TBytes = std::vector<uint8_t>;

TBytes Raw(std::string_view text)
{
    return TBytes(text.begin(), text.end());
}

// Writes a length byte and then the characters, so "TForm1" becomes 0x06 and six letters. The cast
// would wrap above 255, so callers keep to names and strings of at most 255 characters.
TBytes Short(std::string_view text)
{
    TBytes bytes{uint8_t(text.size())};
    bytes.insert(bytes.end(), text.begin(), text.end());
    return bytes;
}

TBytes Concat(std::initializer_list<TBytes> pieces)
{
    TBytes out;
    for (const TBytes& piece : pieces)
        out.insert(out.end(), piece.begin(), piece.end());
    return out;
}

// At 256 characters this is one more than a length byte can count. That pushes property K to type
// 0x0C, whose four-byte length reads 00 01 00 00.
const std::string LongText(256, 'a');

// This text is compared in both directions, so it must be exactly what the writer emits as well as
// something the parser accepts: the indents, upper-case hex digits and line breaks all count. A
// new property here needs its bytes at the same place in GoldenProperties.
const std::string GoldenText = "inherited Form1: TForm1 [2]\n"
                               "  A = (\n"
                               "    1\n"
                               "    200)\n"
                               "  B = 100000\n"
                               "  C = 5000000000\n"
                               "  D = 1.0\n"
                               "  E = 'x'\n"
                               "  F = alTop\n"
                               "  G = False\n"
                               "  H = True\n"
                               "  I = {\n"
                               "    0AFF}\n"
                               "  J = [akLeft, akTop]\n"
                               "  K = '" + LongText + "'\n"
                               "  L = nil\n"
                               "  M = <\n"
                               "    item\n"
                               "      N = 1\n"
                               "    end\n"
                               "    item [3]\n"
                               "    end>\n"
                               "  O = 1.5s\n"
                               "  P = 2.5c\n"
                               "  Q = 0.5d\n"
                               "  R = '\xC3\xA9'\n"
                               "  S = 0.25f\n"
                               "  T = -200\n"
                               "  object Child: TChild\n"
                               "  end\n"
                               "  inline Frame: TFrame1\n"
                               "  end\n"
                               "end\n";

// The class name comes before the object name, the reverse of the text. 0xF3 is a prefix byte that
// announces flags, here inherited and a stored position; the position follows as an ordinary typed
// integer, 0x02 for int8 and then the value 2.
const TBytes GoldenHeader = Concat({Raw("TPF0"), {0xF3, 0x02, 0x02}, Short("TForm1"), Short("Form1")});

// Each entry is the name, a type byte and the payload, low byte first. Integers take the smallest
// type that holds them: 1 is 02 01, 200 is 03 C8 00, 100000 uses 04 and 5000000000 uses 13.
// Currency counts ten-thousandths, so 2.5 is 25000, or 0x61A8, stored as A8 61. In M each item
// opens with 01 and closes its properties with 00; the second has its order 3 in front as 02 03,
// and a last 00 ends the collection.
const std::vector<TBytes> GoldenProperties = {
    Concat({Short("A"), {0x01, 0x02, 0x01, 0x03, 0xC8, 0x00, 0x00}}),
    Concat({Short("B"), {0x04, 0xA0, 0x86, 0x01, 0x00}}),
    Concat({Short("C"), {0x13, 0x00, 0xF2, 0x05, 0x2A, 0x01, 0x00, 0x00, 0x00}}),
    Concat({Short("D"), {0x05, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0xFF, 0x3F}}),
    Concat({Short("E"), {0x06}, Short("x")}),
    Concat({Short("F"), {0x07}, Short("alTop")}),
    Concat({Short("G"), {0x08}}),
    Concat({Short("H"), {0x09}}),
    Concat({Short("I"), {0x0A, 0x02, 0x00, 0x00, 0x00, 0x0A, 0xFF}}),
    Concat({Short("J"), {0x0B}, Short("akLeft"), Short("akTop"), {0x00}}),
    Concat({Short("K"), {0x0C, 0x00, 0x01, 0x00, 0x00}, Raw(LongText)}),
    Concat({Short("L"), {0x0D}}),
    Concat({Short("M"), {0x0E, 0x01}, Short("N"), {0x02, 0x01, 0x00, 0x02, 0x03, 0x01, 0x00, 0x00}}),
    Concat({Short("O"), {0x0F, 0x00, 0x00, 0xC0, 0x3F}}),
    Concat({Short("P"), {0x10, 0xA8, 0x61, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}}),
    Concat({Short("Q"), {0x11, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xE0, 0x3F}}),
    Concat({Short("R"), {0x14, 0x02, 0x00, 0x00, 0x00, 0xC3, 0xA9}}),
    Concat({Short("S"), {0x15, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xD0, 0x3F}}),
    Concat({Short("T"), {0x03, 0x38, 0xFF}}),
};

// Each child ends with two zeros, one for its properties and one for its own children. TChild has
// no flags and so no prefix byte, while 0xF4 marks the inline frame. The final zero ends the
// children of the root.
const TBytes GoldenChildren = Concat({
    Short("TChild"), Short("Child"), {0x00, 0x00},
    {0xF4}, Short("TFrame1"), Short("Frame"), {0x00, 0x00},
    {0x00},
});

TBytes Stream(const std::vector<TBytes>& properties)
{
    TBytes out = GoldenHeader;
    for (const TBytes& property : properties)
        out.insert(out.end(), property.begin(), property.end());
    // Closes the property list of the root. Without it a reader would take the first child's class
    // name for another property.
    out.push_back(0x00);
    out.insert(out.end(), GoldenChildren.begin(), GoldenChildren.end());
    return out;
}

// Built during static initialisation, which follows the order of definition within a source file.
// It has to stay below the header, properties and children, or it would copy empty vectors.
const TBytes GoldenStream = Stream(GoldenProperties);

// Types that only binary streams carry: a wide string ("h€") and a small
// int64, which must keep their types.
TBytes StreamWithBinaryOnlyTypes()
{
    std::vector<TBytes> properties = GoldenProperties;
    // The count of 2 is in UTF-16 units, not bytes: 68 00 is the letter and AC 20 is U+20AC.
    properties.push_back(Concat({Short("W"), {0x12, 0x02, 0x00, 0x00, 0x00, 'h', 0x00, 0xAC, 0x20}}));
    // The value 5 would fit the one-byte type, so getting 0x13 back shows that the writer follows
    // the stored type and does not choose a smaller one.
    properties.push_back(Concat({Short("V"), {0x13, 0x05, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}}));
    return Stream(properties);
}

} // namespace

TEST(FormBinary, TextCompilesToTheGoldenBytes)
{
    EXPECT_EQ(ConvertFormTextToBinary(GoldenText), GoldenStream);
}

TEST(FormBinary, GoldenBytesReadBackAsCanonicalText)
{
    EXPECT_EQ(ConvertFormBinaryToText(GoldenStream), GoldenText);
}

TEST(FormBinary, BinaryThroughDocumentIsIdentity)
{
    const TBytes stream = StreamWithBinaryOnlyTypes();
    const TFormObject document = ParseFormBinary(stream);
    EXPECT_EQ(WriteFormBinary(document), stream);

    // W was pushed just before V, which makes it the last but one. Its text is held as UTF-8 in
    // the document, so the euro sign is three bytes there.
    const TFormProperty& wide = document.properties[document.properties.size() - 2];
    EXPECT_EQ(wide.value.type, TValueType::vaWString);
    EXPECT_EQ(wide.value.text, "h\xE2\x82\xAC");
    EXPECT_EQ(document.properties.back().value.type, TValueType::vaInt64);
    EXPECT_EQ(document.properties.back().value.integer, 5);
}

TEST(FormBinary, DocumentKeepsHeaderFlags)
{
    const TFormObject document = ParseFormBinary(GoldenStream);
    EXPECT_EQ(document.flags, ffInherited | ffChildPos);
    EXPECT_EQ(document.childPos, 2);
    ASSERT_EQ(document.children.size(), 2u);
    EXPECT_EQ(document.children[0].flags, 0);
    EXPECT_EQ(document.children[1].flags, ffInline);
    EXPECT_EQ(document.children[1].className, "TFrame1");
}

TEST(FormBinary, EveryTruncationIsAReadError)
{
    // The loop stops short of the full length, because the whole stream is valid. Each shorter one
    // lacks at least the zero that ends the root's children.
    for (size_t length = 0; length < GoldenStream.size(); ++length) {
        const TBytes truncated(GoldenStream.begin(), GoldenStream.begin() + length);
        try {
            ParseFormBinary(truncated);
            ADD_FAILURE() << "stream cut to " << length << " bytes was accepted";
        } catch (const EReadError& error) {
            EXPECT_EQ(error.Message(), ClassesTexts::ReadError) << "cut to " << length << " bytes";
        }
    }
}

// SkipValue has to consume exactly one payload. If it were a byte off for some type, the next name
// would be read from the wrong place and the collected string would differ.
TEST(FormBinary, SkipValueLandsOnEachPropertyName)
{
    TValueReader reader(GoldenStream);
    reader.ReadSignature();
    reader.ReadObjectHeader();
    std::string names;
    while (!reader.EndOfList()) {
        names += reader.ReadShortString();
        reader.SkipValue(reader.ReadValueType());
    }
    reader.ReadListEnd();
    // N is absent because it belongs to an item inside M, and skipping M passes over the nested
    // properties too.
    EXPECT_EQ(names, "ABCDEFGHIJKLMOPQRST");
    EXPECT_EQ(reader.ReadObjectHeader().objectName, "Child");
}

// One letter and 244 more make a length of 245, which is 0xF5. With no prefix in front, a reader
// would take that byte for flags and lose the class name.
TEST(FormBinary, LongClassNameGetsAPrefixSoItReadsBack)
{
    TFormObject root;
    root.className = "T" + std::string(244, 'x'); // length byte 0xF5 looks like a prefix
    root.name = "A";
    EXPECT_EQ(ParseFormBinary(WriteFormBinary(root)), root);
}

TEST(FormBinary, WriterRefusesWhatTheFormatCannotHold)
{
    TFormObject longName;
    longName.className = "TA";
    // A property name is stored behind a single length byte, so 256 characters cannot be
    // represented.
    longName.properties.push_back({std::string(256, 'p'), TFormValue::Integer(1)});
    EXPECT_THROW(WriteFormBinary(longName), EFilerError);

    TFormObject mistyped;
    mistyped.className = "TA";
    // The type is changed after the value is made, which gives an int8 that holds 1000. Writing it
    // would drop the high bits, so the writer must throw instead.
    TFormValue value = TFormValue::Integer(1000);
    value.type = TValueType::vaInt8;
    mistyped.properties.push_back({"P", value});
    EXPECT_THROW(WriteFormBinary(mistyped), EFilerError);
}
