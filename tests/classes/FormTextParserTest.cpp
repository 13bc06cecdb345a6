// The text syntax: what each kind of literal reads as, and the line that a
// fault is reported on.
#include "classes/FormTextParser.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

TFormValue ValueOf(const std::string& literal)
{
    const TFormObject root = ParseFormText("object A: TA\n  P = " + literal + "\nend\n");
    return root.properties.at(0).value;
}

// Returns the message of the fault, or a marker that matches no expected message when the text
// parses. An exception of another type is not caught and fails the calling test.
std::string ParseFailure(const std::string& text)
{
    try {
        ParseFormText(text);
    } catch (const EParserError& error) {
        return error.Message();
    }
    return "(accepted)";
}

// The amount is given in ten-thousandths, the unit the document stores, so 1 stands for 0.0001.
TFormValue Currency(int64_t scaled)
{
    TFormValue value;
    value.type = TValueType::vaCurrency;
    value.integer = scaled;
    return value;
}

// Leaves the other members at their defaults, which is what an empty set, list, binary or
// collection, or nil, has to compare equal to.
TFormValue Typed(TValueType type)
{
    TFormValue value;
    value.type = type;
    return value;
}

} // namespace

TEST(FormTextParser, LiteralsReadAsTheirValues)
{
    struct TCase {
        std::string literal;
        TFormValue value;
    };
    // Hexadecimal literals fill all 64 bits, so sixteen F digits read as -1. Currency is scaled by
    // 10000 and rounded: 1.23455 gives 12345.5 and is stored as 12346, and 1e2 gives 1000000. The
    // two currency limits need every bit of an int64, which a double could not carry. A character
    // code such as #233 is a Unicode code point and becomes two UTF-8 bytes.
    const TCase cases[] = {
        {"$FF", TFormValue::Integer(255)},
        {"-$10", TFormValue::Integer(-16)},
        {"+7", TFormValue::Integer(7)},
        {"$FFFFFFFFFFFFFFFF", TFormValue::Integer(-1)},
        {"-9223372036854775808", TFormValue::Integer(std::numeric_limits<int64_t>::min())},
        {"'a'#13#10'b'", TFormValue::String("a\r\nb")},
        {"'it''s'", TFormValue::String("it's")},
        {"'a' +\n    'b'", TFormValue::String("ab")},
        {"#$41#66", TFormValue::String("AB")},
        {"#233", TFormValue::String("\xC3\xA9")},
        {"''", TFormValue::String("")},
        {"false", TFormValue::Boolean(false)},
        {"TRUE", TFormValue::Boolean(true)},
        {"Nil", Typed(TValueType::vaNil)},
        {"DataModule2.ADOConnection1", TFormValue::Ident("DataModule2.ADOConnection1")},
        {"[]", Typed(TValueType::vaSet)},
        {"0.0001c", Currency(1)},
        {"1.23455c", Currency(12346)},
        {"1e2c", Currency(1000000)},
        {"922337203685477.5807c", Currency(std::numeric_limits<int64_t>::max())},
        {"-922337203685477.5808c", Currency(std::numeric_limits<int64_t>::min())},
        {"2.5", TFormValue::Extended(2.5L)},
        {"1E3", TFormValue::Extended(1000.0L)},
        {"{}", Typed(TValueType::vaBinary)},
        {"()", Typed(TValueType::vaList)},
        {"<>", Typed(TValueType::vaCollection)},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(ValueOf(c.literal), c.value) << c.literal;
}

TEST(FormTextParser, FloatSuffixesChooseTheType)
{
    EXPECT_EQ(ValueOf("0.1s").type, TValueType::vaSingle);
    EXPECT_EQ(ValueOf("0.1s").number, 0.1f);
    // The suffixes differ from C++: in the text s means single and f means double. The expected
    // number on the next check is therefore the double 0.1, not the float 0.1f.
    EXPECT_EQ(ValueOf("0.1f").type, TValueType::vaDouble);
    EXPECT_EQ(ValueOf("0.1f").number, 0.1);
    EXPECT_EQ(ValueOf("38282.4559287963d").type, TValueType::vaDate);
    // Without a suffix the literal keeps long double precision, so it is compared with an L
    // constant.
    EXPECT_EQ(ValueOf("38282.4559287963").number, 38282.4559287963L);
}

TEST(FormTextParser, HeadersAndNesting)
{
    const TFormObject root = ParseFormText("inherited Form1: TForm1\n"
                                           "  object TLabel\n"
                                           "  end\n"
                                           "  inline Frame: TFrame [3]\n"
                                           "    Items = <\n"
                                           "      item [2]\n"
                                           "        Caption = 'x'\n"
                                           "      end>\n"
                                           "  end\n"
                                           "END\n");
    EXPECT_EQ(root.flags, ffInherited);
    ASSERT_EQ(root.children.size(), 2u);
    EXPECT_EQ(root.children[0].className, "TLabel");
    // A header with no colon gives only the class, and the name stays empty.
    EXPECT_EQ(root.children[0].name, "");
    // The number in brackets sets both the position and the flag that says there is one; without
    // the flag, position 0 could not be told from none.
    EXPECT_EQ(root.children[1].flags, ffInline | ffChildPos);
    EXPECT_EQ(root.children[1].childPos, 3);
    const TFormValue& items = root.children[1].properties.at(0).value;
    ASSERT_EQ(items.items.size(), 1u);
    EXPECT_EQ(items.items[0].order, 2);
    EXPECT_EQ(items.items[0].properties.at(0).name, "Caption");
}

TEST(FormTextParser, FaultsNameTheirLine)
{
    struct TCase {
        std::string text;
        std::string message;
    };
    const TCase cases[] = {
        {"thing A: TA\nend\n", "'object' expected on line 1"},
        {"object A: TA\n  Left 1\nend\n", "'=' expected on line 2"},
        {"object A: TA\n  Left = 1\n", "'end' expected on line 3"},
        {"object A: TA\nend\nobject B: TB\nend\n", "'end of file' expected on line 3"},
        {"object A: TA\n  Caption = 'abc\nend\n", "Invalid string constant on line 2"},
        {"object A: TA\n  Caption = #55296\nend\n", "Invalid string constant on line 2"},
        {"object A: TA\n  Caption = 'a' + 1\nend\n", "Invalid string constant on line 2"},
        {"object A: TA\n  Data = {\n    0A\n    F}\nend\n", "Invalid binary value on line 4"},
        {"object A: TA\n  Data = {0G}\nend\n", "Invalid binary value on line 2"},
        {"object A: TA\n  Left = 99999999999999999999\nend\n",
         "'99999999999999999999' is not a valid integer value on line 2"},
        {"object A: TA\n  Left = 1e99999\nend\n", "'1e99999' is not a valid floating point value on line 2"},
        {"object A: TA\n  Left = 12ab\nend\n", "'12ab' is not a valid integer value on line 2"},
        {"object A: TA\n  Left = )\nend\n", "Invalid property value on line 2"},
        {"object A: TA\n  Lines = (\n    'a'\n", "')' expected on line 4"},
        {"object A: TA\n  Panels = <\n    thing\n  >\nend\n", "'item' expected on line 3"},
        {"object A: TA\n  Style = [a b]\nend\n", "',' expected on line 2"},
        {"object A: TA\n  object B: TB\n  end\n  Left = 1\nend\n", "'end' expected on line 4"},
        {"object A: TA\n  P = " + std::string(300, '(') + "\nend\n", "Description nested too deeply on line 2"},
        {"object A: T" + std::string(300, 'x') + "\nend\n", "Name longer than 255 characters on line 1"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(ParseFailure(c.text), c.message) << c.text;
}

TEST(FormTextParser, DeepObjectNestingIsRefused)
{
    std::string text;
    // Each line opens one more object, so the line in the message equals the depth: 100 levels
    // pass and the next one is refused. The text has no 'end' at all, so a parser without the
    // limit would complain about that instead.
    for (int i = 0; i < 500; ++i)
        text += "object A: TA\n";
    EXPECT_EQ(ParseFailure(text), "Description nested too deeply on line 101");
}
