// The text writer: the shortest floats, string escapes, and refusing what
// the text cannot say.
#include "classes/FormTextParser.h"
#include "classes/FormTextWriter.h"
#include "rtl/Exception.h"

#include "ExtendedPrecision.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

// The name can be replaced so that a test can hand the writer one the text cannot hold. The class
// name is filled in because the writer refuses an empty one.
TFormObject WithValue(TFormValue value, std::string name = "P")
{
    TFormObject root;
    root.className = "TA";
    root.name = "A";
    root.properties.push_back({std::move(name), std::move(value)});
    return root;
}

// Stores the number as given, without rounding it to the type. A single must therefore be passed
// as 0.1f, not 0.1, to read back equal.
TFormValue Float(TValueType type, long double number)
{
    TFormValue value;
    value.type = type;
    value.number = number;
    return value;
}

struct TTextCase {
    TFormValue value;
    std::string text;
};

// Cuts the value out of the fixed frame around it. The start is checked, while the end is removed
// by its length alone.
std::string ValueText(const TFormValue& value)
{
    const std::string text = WriteFormText(WithValue(value));
    const std::string start = "object A: TA\n  P = ";
    const std::string end = "\nend\n";
    EXPECT_EQ(text.substr(0, start.size()), start);
    return text.substr(start.size(), text.size() - start.size() - end.size());
}

void ExpectTextAndReadBack(const TTextCase& c)
{
    EXPECT_EQ(ValueText(c.value), c.text);
    const TFormObject back = ParseFormText(WriteFormText(WithValue(c.value)));
    EXPECT_EQ(back.properties.at(0).value, c.value) << c.text;
}

} // namespace

TEST(FormTextWriter, ExtendedFloatsTakeTheFewestDigits)
{
    if (!HasExtendedPrecision())
        GTEST_SKIP() << "long double arithmetic lacks x87 precision here";
    // The smallest denormal is about 3.6E-4951, yet one digit is enough to read it back, so the
    // writer gives 4.0E-4951.
    const TTextCase cases[] = {
        {TFormValue::Extended(38282.4559287963L), "38282.4559287963"},
        {TFormValue::Extended(1.0L), "1.0"},
        {TFormValue::Extended(-0.0L), "-0.0"},
        {TFormValue::Extended(0.1L), "0.1"},
        {TFormValue::Extended(1e30L), "1.0E+30"},
        {TFormValue::Extended(1.5e-7L), "1.5E-7"},
        {TFormValue::Extended(0.00012L), "0.00012"},
        {TFormValue::Extended(std::numeric_limits<long double>::denorm_min()), "4.0E-4951"},
    };
    for (const TTextCase& c : cases)
        ExpectTextAndReadBack(c);
}

TEST(FormTextWriter, ValuesReadBackFromTheirText)
{
    // Control characters stand outside the quotes as decimal codes, while letters beyond ASCII
    // stay inside as UTF-8. The C++ literal is split after \x7F because the letters c, a and f
    // would otherwise continue the hex escape.
    const TTextCase cases[] = {
        {Float(TValueType::vaSingle, 0.1f), "0.1s"},
        {Float(TValueType::vaDouble, 0.1), "0.1f"},
        {Float(TValueType::vaDate, 38282.4559287963), "38282.4559287963d"},
        {TFormValue::String("it's\r\n"), "'it''s'#13#10"},
        {TFormValue::String("\tx\x7F" "caf\xC3\xA9"), "#9'x'#127'caf\xC3\xA9'"},
        {TFormValue::Integer(std::numeric_limits<int64_t>::min()), "-9223372036854775808"},
    };
    for (const TTextCase& c : cases)
        ExpectTextAndReadBack(c);
}

TEST(FormTextWriter, CurrencyIsExact)
{
    TFormValue value;
    value.type = TValueType::vaCurrency;
    // The lowest int64 has no positive counterpart, so a writer that negates before printing
    // digits would overflow here.
    value.integer = std::numeric_limits<int64_t>::min();
    EXPECT_EQ(ValueText(value), "-922337203685477.5808c");
    value.integer = 25000;
    // 25000 ten-thousandths are 2.5, and the trailing zeros are dropped.
    EXPECT_EQ(ValueText(value), "2.5c");
}

TEST(FormTextWriter, WhatTheTextCannotSayIsRefused)
{
    EXPECT_THROW(WriteFormText(WithValue(TFormValue::Extended(std::numeric_limits<long double>::quiet_NaN()))),
                 EFilerError);
    EXPECT_THROW(WriteFormText(WithValue(TFormValue::Integer(1), "has space")), EFilerError);
    // As a property name this word would close the object when the text is read back.
    EXPECT_THROW(WriteFormText(WithValue(TFormValue::Integer(1), "end")), EFilerError);
    EXPECT_THROW(WriteFormText(WithValue(TFormValue::Ident("a-b"))), EFilerError);
    TFormObject unnamedClass = WithValue(TFormValue::Integer(1));
    unnamedClass.className.clear();
    EXPECT_THROW(WriteFormText(unnamedClass), EFilerError);
}
