/*
 * Turns a form tree into text in one recursive walk: an object writes its header, its properties,
 * its child objects and a closing keyword, and a value may recurse into list elements or
 * collection items. Output is appended to a single string, and the indent passed down the calls
 * decides the layout. Names are checked before they are appended. A name or value without a text
 * form raises EFilerError, which abandons the partial text. The helpers before the class turn
 * single values into text and keep no state.
 */
#include "classes/FormTextWriter.h"

#include "classes/ClassesTexts.h"
#include "rtl/Exception.h"
#include "rtl/Format.h"
#include "rtl/Identifier.h"
#include "rtl/IntToHex.h"
#include "rtl/TextCase.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <span>

namespace {

constexpr size_t BinaryBytesPerLine = 32;
// Decimal exponents written in fixed notation; others in scientific.
constexpr int FixedMinExponent = -5;
constexpr int FixedMaxExponent = 18;

[[noreturn]] void FailName(std::string_view name)
{
    throw EFilerError(Format(ClassesTexts::InvalidIdentifier, {name}));
}

// Each part between dots must be an identifier by itself. After a trailing dot, start equals the
// length of the name, so substr yields an empty last part for IsValidIdent to judge.
bool IsDottedName(std::string_view name)
{
    for (size_t start = 0;;) {
        const size_t dot = name.find('.', start);
        // When no dot is left, npos serves as the count and substr takes the rest of the name.
        if (!IsValidIdent(name.substr(start, dot == std::string_view::npos ? dot : dot - start)))
            return false;
        if (dot == std::string_view::npos)
            return true;
        start = dot + 1;
    }
}

bool IsKeyword(std::string_view name)
{
    for (std::string_view keyword : {ClassesTexts::ObjectKeyword, ClassesTexts::InheritedKeyword,
                                     ClassesTexts::InlineKeyword, ClassesTexts::EndKeyword})
        if (SameText(name, keyword))
            return true;
    return false;
}

std::string_view CheckedIdentifier(std::string_view name)
{
    if (!IsValidIdent(name))
        FailName(name);
    return name;
}

// A property line stands where a child object or the closing keyword could also stand, so its
// first part must not be a keyword. Later parts are free: "End.Size" is refused, "Size.End"
// passes.
std::string_view CheckedPropertyName(std::string_view name)
{
    if (!IsDottedName(name) || IsKeyword(name.substr(0, name.find('.'))))
        FailName(name);
    return name;
}

// An element is either all decimal digits or a plain identifier; unlike property names, it may not
// contain dots.
std::string_view CheckedSetElement(std::string_view name)
{
    const bool isNumber = !name.empty() && name.find_first_not_of("0123456789") == std::string_view::npos;
    if (!isNumber && !IsValidIdent(name))
        FailName(name);
    return name;
}

// Lays out the shortest scientific digits of to_chars in fixed notation when
// the exponent is moderate, and keeps a '.' or an exponent so the text stays
// a float.
template <typename T> std::string FloatText(T value)
{
    // Infinities and NaN have no digits to lay out, so they are refused before the conversion.
    if (!std::isfinite(value))
        throw EFilerError(std::string(ClassesTexts::NoTextForm));
    // Large enough for the shortest form of the widest type: a 128-bit long double needs at most
    // 36 digits plus sign, point and exponent.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string_view scientific(buffer, size_t(result.ptr - buffer));
    const size_t e = scientific.find('e');
    std::string_view mantissa = scientific.substr(0, e);
    // The exponent is copied into a string because atoi needs a terminating zero, which the view
    // lacks. Text such as "+02" gives 2.
    const int exponent = std::atoi(std::string(scientific.substr(e + 1)).c_str());

    std::string sign;
    if (!mantissa.empty() && mantissa[0] == '-') {
        sign = "-";
        mantissa.remove_prefix(1);
    }
    // From here the value is the digits with a point after the first one, times ten to the
    // exponent.
    std::string digits;
    for (char c : mantissa)
        if (c != '.')
            digits += c;

    // The digits "25" with exponent 20 become 2.5E+20. A lone digit gets a zero fraction, so 1e-7
    // becomes 1.0E-7.
    if (exponent < FixedMinExponent || exponent > FixedMaxExponent) {
        const std::string fraction = digits.size() > 1 ? digits.substr(1) : "0";
        return sign + digits[0] + "." + fraction + "E" + (exponent < 0 ? "-" : "+") + std::to_string(std::abs(exponent));
    }
    // For 0.0015 the digits are "15" and the exponent is -3, so two zeros go between the point and
    // the digits.
    if (exponent < 0)
        return sign + "0." + std::string(size_t(-exponent - 1), '0') + digits;
    // 1500 has digits "15" and exponent 3: four whole digits are needed, two zeros are added and
    // the result is 1500.0. 12.5 has digits "125" and exponent 1, so it is split after the second
    // digit. Zero comes out as 0.0.
    const size_t wholeDigits = size_t(exponent) + 1;
    if (digits.size() <= wholeDigits)
        return sign + digits + std::string(wholeDigits - digits.size(), '0') + ".0";
    return sign + digits.substr(0, wholeDigits) + "." + digits.substr(wholeDigits);
}

// Works on the scaled integer alone, so no float rounding enters. With a scale of 10000, -12500
// splits into 1 and 2500, loses its trailing zeros and becomes -1.25c; a whole amount has no
// point, as in 3c.
std::string CurrencyText(int64_t scaled)
{
    // Negating as unsigned also gives the right magnitude for the lowest int64_t, where a signed
    // negation would overflow.
    const uint64_t magnitude = scaled < 0 ? 0 - uint64_t(scaled) : uint64_t(scaled);
    std::string text = (scaled < 0 ? "-" : "") + std::to_string(magnitude / CurrencyScale);
    std::string fraction = std::to_string(magnitude % CurrencyScale);
    // Restores the leading zeros that to_string drops: with four decimals, a remainder of 50 is
    // "0050", not "50". CurrencyDecimals has to match the zeros in CurrencyScale, or the
    // subtraction could wrap.
    fraction = std::string(CurrencyDecimals - fraction.size(), '0') + fraction;
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    if (!fraction.empty())
        text += "." + fraction;
    return text + "c";
}

// Quoted runs for printable text, #n for control characters. Bytes from 0x80
// up go out as they are, so UTF-8 and stray bytes both survive.
std::string StringText(std::string_view text)
{
    // The loop below would write nothing for an empty string and leave the property without a
    // value.
    if (text.empty())
        return "''";
    std::string out;
    bool quoted = false;
    for (char c : text) {
        // As a signed char, bytes from 0x80 up would be negative and pass for control characters
        // in the next test.
        const auto byte = static_cast<unsigned char>(c);
        // A control character closes the open quoted run first, so a, line feed, b becomes
        // 'a'#10'b'.
        if (byte < 0x20 || byte == 0x7F) {
            if (quoted)
                out += '\'';
            quoted = false;
            out += '#' + std::to_string(byte);
            continue;
        }
        if (!quoted)
            out += '\'';
        quoted = true;
        out += c;
        // A quote inside a run is doubled, so it does not end the run.
        if (c == '\'')
            out += '\'';
    }
    if (quoted)
        out += '\'';
    return out;
}

std::string HexText(std::span<const uint8_t> bytes)
{
    std::string out;
    for (uint8_t byte : bytes)
        out += IntToHex(byte, 2);
    return out;
}

class TTextWriter {
public:
    // Moves the text out, so call it once, after the last write.
    std::string Take() { return std::move(m_out); }

    // Properties must come before child objects, as the text grammar has them in that order. The
    // recursion goes as deep as the tree.
    void WriteObject(const TFormObject& object, int indent)
    {
        Line(indent, Header(object));
        for (const TFormProperty& property : object.properties)
            WriteProperty(property, indent + 1);
        for (const TFormObject& child : object.children)
            WriteObject(child, indent + 1);
        Line(indent, ClassesTexts::EndKeyword);
    }

private:
    // Gives for example "object Panel1: TPanel [2]". The name part is left out when empty, the
    // index appears only with ffChildPos, and ffInline wins when ffInherited is set too.
    static std::string Header(const TFormObject& object)
    {
        const std::string_view keyword = (object.flags & ffInline) ? ClassesTexts::InlineKeyword
            : (object.flags & ffInherited)                           ? ClassesTexts::InheritedKeyword
                                                                     : ClassesTexts::ObjectKeyword;
        std::string header = std::string(keyword) + ' ';
        if (!object.name.empty())
            header += std::string(CheckedIdentifier(object.name)) + ": ";
        header += CheckedIdentifier(object.className);
        if (object.flags & ffChildPos)
            header += " [" + std::to_string(object.childPos) + "]";
        return header;
    }

    void Indent(int indent) { m_out.append(size_t(indent) * 2, ' '); }

    void Line(int indent, std::string_view text)
    {
        Indent(indent);
        m_out += text;
        m_out += '\n';
    }

    void WriteProperty(const TFormProperty& property, int indent)
    {
        Indent(indent);
        m_out += CheckedPropertyName(property.name);
        m_out += " = ";
        WriteValue(property.value, indent);
        m_out += '\n';
    }

    // Writes a value from the current column; continuation lines are
    // indented one step deeper than `indent`.
    void WriteValue(const TFormValue& value, int indent)
    {
        switch (value.type) {
        case TValueType::vaInt8:
        case TValueType::vaInt16:
        case TValueType::vaInt32:
        case TValueType::vaInt64: m_out += std::to_string(value.integer); return;
        case TValueType::vaExtended: m_out += FloatText(value.number); return;
        // The cast picks the type whose shortest digits are taken: a single nearest to 0.1 is
        // written as 0.1s, while its long double form would show the digits of the rounding error.
        case TValueType::vaDouble: m_out += FloatText(double(value.number)) + "f"; return;
        case TValueType::vaDate: m_out += FloatText(double(value.number)) + "d"; return;
        case TValueType::vaSingle: m_out += FloatText(float(value.number)) + "s"; return;
        case TValueType::vaCurrency: m_out += CurrencyText(value.integer); return;
        case TValueType::vaString:
        case TValueType::vaLString:
        case TValueType::vaUTF8String:
        case TValueType::vaWString: m_out += StringText(value.text); return;
        case TValueType::vaIdent:
            if (!IsDottedName(value.text))
                FailName(value.text);
            m_out += value.text;
            return;
        case TValueType::vaFalse: m_out += ClassesTexts::FalseIdent; return;
        case TValueType::vaTrue: m_out += ClassesTexts::TrueIdent; return;
        case TValueType::vaNil: m_out += ClassesTexts::NilIdent; return;
        case TValueType::vaNull: m_out += "Null"; return;
        case TValueType::vaSet: WriteSet(value.names); return;
        case TValueType::vaList: WriteList(value.list, indent); return;
        case TValueType::vaCollection: WriteCollection(value.items, indent); return;
        case TValueType::vaBinary: WriteBinary(value.bytes, indent); return;
        }
        // Reached when the type tag matches none of the cases above.
        throw EFilerError(std::string(ClassesTexts::InvalidPropertyValue));
    }

    void WriteSet(const std::vector<std::string>& names)
    {
        m_out += '[';
        for (size_t i = 0; i < names.size(); ++i) {
            if (i > 0)
                m_out += ", ";
            m_out += CheckedSetElement(names[i]);
        }
        m_out += ']';
    }

    // Elements go on lines of their own, but the closing parenthesis directly follows the last
    // one; an empty list is "()".
    void WriteList(const std::vector<TFormValue>& list, int indent)
    {
        m_out += '(';
        for (const TFormValue& element : list) {
            m_out += '\n';
            Indent(indent + 1);
            WriteValue(element, indent + 1);
        }
        m_out += ')';
    }

    // Items sit one step deeper than the property and their own properties two steps deeper. The
    // closing bracket follows the last "end" on the same line, and an empty collection is "<>".
    void WriteCollection(const std::vector<TFormCollectionItem>& items, int indent)
    {
        m_out += '<';
        for (const TFormCollectionItem& item : items) {
            m_out += '\n';
            Indent(indent + 1);
            m_out += ClassesTexts::ItemKeyword;
            if (item.order)
                m_out += " [" + std::to_string(*item.order) + "]";
            m_out += '\n';
            for (const TFormProperty& property : item.properties)
                WriteProperty(property, indent + 2);
            Indent(indent + 1);
            m_out += ClassesTexts::EndKeyword;
        }
        m_out += '>';
    }

    void WriteBinary(const std::vector<uint8_t>& bytes, int indent)
    {
        m_out += '{';
        // Forty bytes give one line of 32 bytes and one of 8; no bytes give "{}".
        for (size_t start = 0; start < bytes.size(); start += BinaryBytesPerLine) {
            m_out += '\n';
            Indent(indent + 1);
            m_out += HexText(std::span(bytes).subspan(start, std::min(BinaryBytesPerLine, bytes.size() - start)));
        }
        m_out += '}';
    }

    std::string m_out;
};

} // namespace

std::string WriteFormText(const TFormObject& root)
{
    TTextWriter writer;
    writer.WriteObject(root, 0);
    return writer.Take();
}
