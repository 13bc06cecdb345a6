/*
 * Turns the text of a form description into a TFormObject tree. A scanner cuts the text into
 * tokens and keeps the current one in m_token; recursive descent methods look at it, take what
 * they need and call NextToken, so one token of lookahead is enough. Numbers are scanned as
 * written and get their type afterwards from their prefix, suffix or shape. Objects, lists and
 * collections share one nesting count. Faults are thrown as EParserError with the line, so no
 * partial tree is returned.
 */
#include "classes/FormTextParser.h"

#include "classes/ClassesTexts.h"
#include "classes/Utf8.h"
#include "rtl/Format.h"
#include "rtl/Identifier.h"
#include "rtl/TextCase.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale.h>

namespace {

enum class TTokenKind { EndOfText, Symbol, Identifier, Number, String, Binary };

// Replaced as a whole by NextToken, so text or bytes still needed must be copied or moved out
// before the next call.
struct TToken {
    TTokenKind kind = TTokenKind::EndOfText;
    char symbol = 0;
    std::string text; // identifier, number as written, or the decoded string
    std::vector<uint8_t> bytes;
    int line = 1;
};

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsHexDigit(char c)
{
    return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Expects a character that passed IsHexDigit; others give meaningless numbers. 'B' is lowered to
// 'b' and gives 1 + 10 = 11.
int HexValue(char c)
{
    if (IsDigit(c))
        return c - '0';
    return AsciiLower(c) - 'a' + 10;
}

// Made once and kept for the life of the process. The plain strtod family follows the process
// locale, and under one with a decimal comma it would stop at the point in 1.5.
locale_t ClassicLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return locale;
}

// Parses a whole decimal float in the C locale; false on junk or overflow.
// Underflow to a denormal or zero is accepted, so ERANGE alone is no fault.
template <typename T> bool ParseFloat(const std::string& text, T& value)
{
    // The conversion functions set errno on failure but do not clear it on success, so an old
    // ERANGE would look like an overflow.
    errno = 0;
    char* end = nullptr;
    if constexpr (std::is_same_v<T, float>)
        value = strtof_l(text.c_str(), &end, ClassicLocale());
    else if constexpr (std::is_same_v<T, double>)
        value = strtod_l(text.c_str(), &end, ClassicLocale());
    else
        value = strtold_l(text.c_str(), &end, ClassicLocale());
    const bool overflow = errno == ERANGE && std::fabs(value) > 1; // underflow gives a tiny value or 0
    return end == text.c_str() + text.size() && !overflow;
}

// A decimal number as an exact count of ten-thousandths, rounded half away
// from zero; false when it does not fit 64 bits.
bool ParseCurrency(std::string_view text, int64_t& scaled)
{
    bool negative = false;
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    // The point is dropped and remembered in the exponent: 12.5 becomes digits 125 with exponent
    // -1.
    std::string digits;
    long long exponent = 0;
    size_t i = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i)
        digits += text[i];
    if (i < text.size() && text[i] == '.')
        for (++i; i < text.size() && IsDigit(text[i]); ++i, --exponent)
            digits += text[i];
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        int written = 0;
        std::string_view rest = text.substr(i + 1);
        // from_chars accepts a minus but no plus, so the plus of 1e+2 has to go first.
        if (!rest.empty() && rest[0] == '+')
            rest.remove_prefix(1);
        auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), written);
        if (error != std::errc() || end != rest.data() + rest.size())
            return false;
        exponent += written;
    }
    // value = digits * 10^exponent; keep the digits down to 10^-4.
    const long long keep = static_cast<long long>(digits.size()) + exponent + CurrencyDecimals;
    std::string whole;
    char roundDigit = '0';
    // keep is how many leading digits make up the ten-thousandths. For 1.23456 it is 6 - 5 + 4 =
    // 5, so whole is 12345, the round digit is 6 and the result 12346. For 2 it is 5, and four
    // zeros are added to give 20000.
    if (keep >= static_cast<long long>(digits.size())) {
        // With more than 40 zeros to add, only zero can still fit. Deciding it here also keeps a
        // huge exponent from building a huge string: 0e99 is 0, 1e99 fails.
        if (keep - static_cast<long long>(digits.size()) > 40)
            return digits.find_first_not_of('0') == std::string::npos ? (scaled = 0, true) : false;
        whole = digits + std::string(size_t(keep) - digits.size(), '0');
    } else if (keep >= 0) {
        whole = digits.substr(0, size_t(keep));
        roundDigit = digits[size_t(keep)];
    }
    const size_t first = whole.find_first_not_of('0');
    // Leading zeros must not count towards the length test below. An empty whole, as with 1e-6
    // where keep is -1, becomes 0.
    whole = first == std::string::npos ? "0" : whole.substr(first);
    // The largest unsigned 64-bit number has 20 digits; a 20-digit number that is still too large
    // is caught by from_chars.
    if (whole.size() > 20)
        return false;
    unsigned long long magnitude = 0;
    auto [end, error] = std::from_chars(whole.data(), whole.data() + whole.size(), magnitude);
    (void)end;
    if (error != std::errc())
        return false;
    // Works on the magnitude, so halves move away from zero for both signs: 0.00005 gives 1 and
    // -0.00005 gives -1.
    if (roundDigit >= '5')
        ++magnitude;
    // The negative range reaches one further: 2^63 is valid with a minus and too large without.
    const unsigned long long limit = negative ? (unsigned long long)(std::numeric_limits<int64_t>::max()) + 1
                                              : (unsigned long long)(std::numeric_limits<int64_t>::max());
    // Rounding up the largest unsigned value wraps to 0, which would otherwise pass the limit as a
    // plain zero.
    const bool wrapped = magnitude == 0 && roundDigit >= '5';
    if (wrapped || magnitude > limit)
        return false;
    // Negated while unsigned, because the lowest int64_t has no positive counterpart to negate.
    scaled = negative ? int64_t(0ULL - magnitude) : int64_t(magnitude);
    return true;
}

// The grammar methods that consume input start with their first token in m_token and leave the
// token after their last one there. A new method has to keep to this, or its caller will skip or
// reread a token.
class TTextParser {
public:
    explicit TTextParser(std::string_view text)
        : m_text(text)
    {
        // Loads the first token, which ParseObject expects to find. A fault in that token is
        // therefore thrown from the constructor.
        NextToken();
    }

    TFormObject ParseDescription()
    {
        TFormObject root = ParseObject(0);
        // One root object is allowed; anything but blanks after its end is an error.
        if (m_token.kind != TTokenKind::EndOfText)
            Fail(Format(ClassesTexts::SymbolExpected, {"end of file"}));
        return root;
    }

private:
    // --- errors

    [[noreturn]] void Fail(std::string_view message) const
    {
        FailOnLine(message, m_token.line);
    }

    [[noreturn]] void FailOnLine(std::string_view message, int line) const
    {
        throw EParserError(Format(ClassesTexts::ParseError, {message, std::to_string(line)}));
    }

    // Depth 0 is the root, so MaxFormNesting levels are accepted. It runs before a level is
    // parsed, which bounds the recursion by this limit and not by the input.
    void CheckDepth(int depth) const
    {
        if (depth >= MaxFormNesting)
            Fail(ClassesTexts::NestingTooDeep);
    }

    // --- scanner

    char Peek(size_t ahead = 0) const
    {
        // Past the end this gives '\0', which is no digit, quote or sign, so the scan loops stop
        // there by themselves. A zero byte inside the text looks the same, so code that must tell
        // them apart asks AtTextEnd.
        return m_position + ahead < m_text.size() ? m_text[m_position + ahead] : '\0';
    }

    bool AtTextEnd() const
    {
        return m_position >= m_text.size();
    }

    // The one place where m_line advances. That is enough because quoted strings may not contain a
    // line break and binary blocks skip their blanks through here.
    void SkipBlanks()
    {
        while (!AtTextEnd() && IsBlank(Peek())) {
            if (Peek() == '\n')
                ++m_line;
            ++m_position;
        }
    }

    void NextToken()
    {
        SkipBlanks();
        m_token = TToken{};
        // Set before scanning, so that Fail reports the line on which the token starts even when
        // the scanner itself throws.
        m_token.line = m_line;
        if (AtTextEnd())
            return;
        const char c = Peek();
        // A sign begins a number only with a digit or $ right behind it. Otherwise it becomes a
        // symbol, which is how ParseString gets the + between two strings.
        if (IsIdentStart(c))
            ScanIdentifier();
        else if (IsDigit(c) || c == '$' || ((c == '-' || c == '+') && (IsDigit(Peek(1)) || Peek(1) == '$')))
            ScanNumber();
        else if (c == '\'' || c == '#')
            ScanString();
        else if (c == '{')
            ScanBinary();
        else {
            m_token.kind = TTokenKind::Symbol;
            m_token.symbol = c;
            ++m_position;
        }
    }

    void ScanIdentifier()
    {
        const size_t start = m_position;
        while (!AtTextEnd() && IsIdentChar(Peek()))
            ++m_position;
        m_token.kind = TTokenKind::Identifier;
        m_token.text = std::string(m_text.substr(start, m_position - start));
    }

    // Only finds where the number ends and keeps its spelling, including sign, $ and suffix.
    // NumberValue and IntegerOf judge the text later.
    void ScanNumber()
    {
        const size_t start = m_position;
        if (Peek() == '-' || Peek() == '+')
            ++m_position;
        if (Peek() == '$') {
            ++m_position;
            while (IsHexDigit(Peek()))
                ++m_position;
        } else {
            while (IsDigit(Peek()))
                ++m_position;
            if (Peek() == '.')
                for (++m_position; IsDigit(Peek());)
                    ++m_position;
            // An e counts as an exponent only when a digit follows, directly or after a sign.
            if ((Peek() == 'e' || Peek() == 'E')
                && (IsDigit(Peek(1)) || ((Peek(1) == '-' || Peek(1) == '+') && IsDigit(Peek(2))))) {
                // Steps over the e and the sign or first digit after it, both checked above.
                m_position += 2;
                while (IsDigit(Peek()))
                    ++m_position;
            }
            // At the end of the text Peek gives '\0', which this view does not contain, so the
            // position stays within the text.
            if (std::string_view("sScCdDfF").find(Peek()) != std::string_view::npos)
                ++m_position;
        }
        // Letters glued to a number make it an invalid number, not two tokens.
        while (IsIdentChar(Peek()) || Peek() == '.')
            ++m_position;
        m_token.kind = TTokenKind::Number;
        m_token.text = std::string(m_text.substr(start, m_position - start));
    }

    // Quoted parts and character codes that touch form one token: 'a'#13#10'b' is four characters.
    // A blank ends the token, and then only a + joins the next one.
    void ScanString()
    {
        m_token.kind = TTokenKind::String;
        while (Peek() == '\'' || Peek() == '#') {
            if (Peek() == '\'')
                ScanQuoted();
            else
                ScanCharCode();
        }
    }

    void ScanQuoted()
    {
        ++m_position;
        for (;;) {
            // A string has to close on its own line; longer text is split and joined with +.
            if (AtTextEnd() || Peek() == '\n' || Peek() == '\r')
                Fail(ClassesTexts::InvalidString);
            if (Peek() == '\'') {
                // A lone quote closes the string, while a doubled one stands for a single quote:
                // 'it''s' gives it's. In that case the first is skipped and the second added
                // below.
                if (Peek(1) != '\'') {
                    ++m_position;
                    return;
                }
                ++m_position;
            }
            m_token.text += Peek();
            ++m_position;
        }
    }

    void ScanCharCode()
    {
        ++m_position;
        uint32_t codePoint = 0;
        size_t digits = 0;
        const bool hex = Peek() == '$';
        if (hex)
            ++m_position;
        for (; hex ? IsHexDigit(Peek()) : IsDigit(Peek()); ++m_position, ++digits) {
            codePoint = codePoint * (hex ? 16 : 10) + uint32_t(hex ? HexValue(Peek()) : Peek() - '0');
            // Tested after each digit, so the product in the next round stays far below the 32-bit
            // limit however many digits follow.
            if (codePoint > 0x10FFFF)
                Fail(ClassesTexts::InvalidString);
        }
        // Rejects # without digits and lone halves of UTF-16 pairs, which UTF-8 cannot hold. A
        // character beyond 0xFFFF is written as one code, such as #128512.
        if (digits == 0 || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
            Fail(ClassesTexts::InvalidString);
        AppendUtf8(m_token.text, codePoint);
    }

    // Collects digit pairs up to the closing brace; blanks and line breaks may stand anywhere,
    // even inside a pair. {0A ff} gives the bytes 10 and 255.
    void ScanBinary()
    {
        // An unclosed block runs to the end of the text, so the error names the line where it
        // opened instead of the last one.
        const int startLine = m_line;
        ++m_position;
        m_token.kind = TTokenKind::Binary;
        // Holds the first digit of a pair; -1 means none is pending, as 0 is a valid digit.
        int high = -1;
        for (;;) {
            SkipBlanks();
            if (AtTextEnd())
                FailOnLine(ClassesTexts::InvalidBinary, startLine);
            const char c = Peek();
            ++m_position;
            if (c == '}')
                break;
            if (!IsHexDigit(c))
                FailOnLine(ClassesTexts::InvalidBinary, m_line);
            if (high < 0) {
                high = HexValue(c);
            } else {
                m_token.bytes.push_back(uint8_t(high * 16 + HexValue(c)));
                high = -1;
            }
        }
        // A digit is left without its partner, so the count was odd.
        if (high >= 0)
            FailOnLine(ClassesTexts::InvalidBinary, m_line);
    }

    // --- token tests

    bool IsSymbol(char symbol) const
    {
        return m_token.kind == TTokenKind::Symbol && m_token.symbol == symbol;
    }

    // Keywords are scanned as ordinary identifiers and recognized here without regard to case. A
    // quoted string never matches, since its token kind differs.
    bool IsKeyword(std::string_view keyword) const
    {
        return m_token.kind == TTokenKind::Identifier && SameText(m_token.text, keyword);
    }

    bool IsObjectStart() const
    {
        return IsKeyword(ClassesTexts::ObjectKeyword) || IsKeyword(ClassesTexts::InheritedKeyword)
            || IsKeyword(ClassesTexts::InlineKeyword);
    }

    void ExpectSymbol(char symbol)
    {
        if (!IsSymbol(symbol))
            Fail(Format(ClassesTexts::SymbolExpected, {std::string(1, symbol)}));
        NextToken();
    }

    void ExpectKeyword(std::string_view keyword)
    {
        if (!IsKeyword(keyword))
            Fail(Format(ClassesTexts::SymbolExpected, {keyword}));
        NextToken();
    }

    void CheckNameLength(const std::string& name) const
    {
        // Names are written to the binary format as short strings, so one that is too long is
        // refused here, where a line can still be reported.
        if (name.size() > MaxShortStringLength)
            Fail(ClassesTexts::NameTooLong);
    }

    std::string ExpectIdentifier()
    {
        if (m_token.kind != TTokenKind::Identifier)
            Fail(ClassesTexts::IdentifierExpected);
        // Moved out and checked before NextToken replaces the token, so a length error names the
        // line of the identifier.
        std::string name = std::move(m_token.text);
        CheckNameLength(name);
        NextToken();
        return name;
    }

    // Name{.Name}; dots are part of property paths and component references.
    std::string ExpectDottedName()
    {
        std::string name = ExpectIdentifier();
        while (IsSymbol('.')) {
            NextToken();
            // The parts are separate tokens, so blanks around a dot are accepted and dropped: Font
            // . Name becomes Font.Name. The length limit applies to the joined path.
            name += '.';
            name += ExpectIdentifier();
            CheckNameLength(name);
        }
        return name;
    }

    // --- numbers

    int64_t IntegerOf(const std::string& text) const
    {
        std::string_view digits = text;
        const bool negative = !digits.empty() && digits[0] == '-';
        // The sign comes off first because the digits are read as an unsigned number, which gives
        // room for the magnitude 2^63 of the lowest int64_t.
        if (!digits.empty() && (digits[0] == '-' || digits[0] == '+'))
            digits.remove_prefix(1);
        const bool hex = !digits.empty() && digits[0] == '$';
        if (hex)
            digits.remove_prefix(1);
        uint64_t magnitude = 0;
        auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude, hex ? 16 : 10);
        // Catches a $ without digits, more than 64 bits, and letters left over at the end, as in
        // 12xy.
        if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
            Fail(Format(ClassesTexts::InvalidInteger, {text}));
        if (hex) // $FFFFFFFFFFFFFFFF is -1, as a 64-bit pattern
            return int64_t(negative ? 0 - magnitude : magnitude);
        const uint64_t limit = uint64_t(std::numeric_limits<int64_t>::max()) + (negative ? 1 : 0);
        if (magnitude > limit)
            Fail(Format(ClassesTexts::InvalidInteger, {text}));
        return negative ? int64_t(0 - magnitude) : int64_t(magnitude);
    }

    static bool LooksLikeInteger(const std::string& text)
    {
        // The $ overrides the letters, because c, d, e and f are also hexadecimal digits: $FDE is
        // an integer while 1e5 and 2c are not.
        return text.find_first_of(".eEsScCdDfF") == std::string::npos || text.find('$') != std::string::npos;
    }

    TFormValue NumberValue(const std::string& text) const
    {
        if (LooksLikeInteger(text))
            return TFormValue::Integer(IntegerOf(text));
        // Needs a text that is not empty, which holds for number tokens. The suffix picks the
        // type: s single, c currency, d date, f double; without one the value is extended.
        const char suffix = AsciiLower(text.back());
        const bool hasSuffix = suffix == 's' || suffix == 'c' || suffix == 'd' || suffix == 'f';
        const std::string digits = hasSuffix ? text.substr(0, text.size() - 1) : text;
        const auto invalid = [&] { Fail(Format(ClassesTexts::InvalidFloat, {text})); };
        TFormValue value;
        if (suffix == 's') {
            // Parsed directly as float, since reading a wider type and narrowing it could round
            // twice. Storing the result in the wider number loses nothing.
            float single = 0;
            if (!ParseFloat(digits, single))
                invalid();
            value.type = TValueType::vaSingle;
            value.number = single;
        } else if (suffix == 'd' || suffix == 'f') {
            double real = 0;
            if (!ParseFloat(digits, real))
                invalid();
            value.type = suffix == 'd' ? TValueType::vaDate : TValueType::vaDouble;
            value.number = real;
        } else if (suffix == 'c') {
            // Writes straight into integer as ten-thousandths, so 1.5c gives exactly 15000.
            if (!ParseCurrency(digits, value.integer))
                invalid();
            value.type = TValueType::vaCurrency;
        } else {
            long double extended = 0;
            if (!ParseFloat(digits, extended))
                invalid();
            value = TFormValue::Extended(extended);
        }
        return value;
    }

    // --- grammar

    TFormObject ParseObject(int depth)
    {
        CheckDepth(depth);
        TFormObject object;
        if (IsKeyword(ClassesTexts::InheritedKeyword))
            object.flags = ffInherited;
        else if (IsKeyword(ClassesTexts::InlineKeyword))
            object.flags = ffInline;
        else if (!IsKeyword(ClassesTexts::ObjectKeyword))
            Fail(Format(ClassesTexts::SymbolExpected, {ClassesTexts::ObjectKeyword}));
        NextToken();
        object.className = ExpectIdentifier();
        // The first identifier is taken as the class until a colon shows that it was the name.
        // Button1: TButton thus fills both, while a single identifier leaves the name empty.
        if (IsSymbol(':')) {
            NextToken();
            object.name = std::move(object.className);
            object.className = ExpectIdentifier();
        }
        if (IsSymbol('[')) {
            NextToken();
            // Added to the flag set by the keyword, so an inherited or inline object can have a
            // position as well.
            object.flags |= ffChildPos;
            object.childPos = ExpectChildPos();
            ExpectSymbol(']');
        }
        // Properties come before child objects; after the first child only another object or the
        // end keyword is accepted. A property therefore cannot bear one of the object keywords or
        // the end keyword as its name.
        while (m_token.kind == TTokenKind::Identifier && !IsObjectStart() && !IsKeyword(ClassesTexts::EndKeyword))
            object.properties.push_back(ParseProperty(depth));
        while (IsObjectStart())
            object.children.push_back(ParseObject(depth + 1));
        ExpectKeyword(ClassesTexts::EndKeyword);
        return object;
    }

    // The integer of a child position or an item order, not yet consumed.
    int64_t IntegerToken() const
    {
        if (m_token.kind != TTokenKind::Number || !LooksLikeInteger(m_token.text))
            Fail(ClassesTexts::InvalidPropertyValue);
        return IntegerOf(m_token.text);
    }

    int32_t ExpectChildPos()
    {
        const int64_t position = IntegerToken();
        // Checked before NextToken, because the message quotes the token's text.
        if (position < std::numeric_limits<int32_t>::min() || position > std::numeric_limits<int32_t>::max())
            Fail(Format(ClassesTexts::InvalidInteger, {m_token.text}));
        NextToken();
        return int32_t(position);
    }

    TFormProperty ParseProperty(int depth)
    {
        TFormProperty property;
        property.name = ExpectDottedName();
        ExpectSymbol('=');
        property.value = ParseValue(depth);
        return property;
    }

    TFormValue ParseValue(int depth)
    {
        switch (m_token.kind) {
        case TTokenKind::Number: {
            // Converted while the token is still current, so an invalid number is reported on its
            // own line.
            TFormValue value = NumberValue(m_token.text);
            NextToken();
            return value;
        }
        case TTokenKind::String: return ParseString();
        case TTokenKind::Identifier: return ParseIdentValue();
        case TTokenKind::Binary: {
            TFormValue value;
            value.type = TValueType::vaBinary;
            value.bytes = std::move(m_token.bytes);
            NextToken();
            return value;
        }
        case TTokenKind::Symbol:
            if (m_token.symbol == '[')
                return ParseSet();
            // Lists and collections go one level deeper than their owner; sets and single values
            // cannot nest and take no depth.
            if (m_token.symbol == '(')
                return ParseList(depth + 1);
            if (m_token.symbol == '<')
                return ParseCollection(depth + 1);
            break;
        case TTokenKind::EndOfText: break;
        }
        // Symbols that open no value and the end of the text arrive here.
        Fail(ClassesTexts::InvalidPropertyValue);
    }

    TFormValue ParseString()
    {
        std::string text = std::move(m_token.text);
        NextToken();
        while (IsSymbol('+')) {
            NextToken();
            if (m_token.kind != TTokenKind::String)
                Fail(ClassesTexts::InvalidString);
            text += m_token.text;
            NextToken();
        }
        // The type is chosen from the joined text, not per part, so splitting a string over
        // several lines does not change how it is stored.
        return TFormValue::String(std::move(text));
    }

    TFormValue ParseIdentValue()
    {
        std::string name = ExpectDottedName();
        // Compared after the whole dotted path is read, so True.Name remains an identifier. Words
        // other than these three are kept as identifiers.
        if (SameText(name, ClassesTexts::FalseIdent))
            return TFormValue::Boolean(false);
        if (SameText(name, ClassesTexts::TrueIdent))
            return TFormValue::Boolean(true);
        if (SameText(name, ClassesTexts::NilIdent)) {
            TFormValue value;
            value.type = TValueType::vaNil;
            return value;
        }
        return TFormValue::Ident(std::move(name));
    }

    TFormValue ParseSet()
    {
        TFormValue value;
        value.type = TValueType::vaSet;
        NextToken();
        // The empty set is handled apart because the loop below demands an element each time; for
        // the same reason a comma before the closing bracket is an error.
        if (IsSymbol(']')) {
            NextToken();
            return value;
        }
        for (;;) {
            value.names.push_back(ExpectSetElement());
            if (IsSymbol(']'))
                break;
            ExpectSymbol(',');
        }
        NextToken();
        return value;
    }

    // An enumeration name, or a small number in a set of integers.
    std::string ExpectSetElement()
    {
        // Accepts plain digits and keeps them as text among the names; a number with sign, $ or
        // point fails as a missing identifier.
        if (m_token.kind == TTokenKind::Number && m_token.text.find_first_not_of("0123456789") == std::string::npos) {
            std::string number = std::move(m_token.text);
            CheckNameLength(number);
            NextToken();
            return number;
        }
        return ExpectIdentifier();
    }

    TFormValue ParseList(int depth)
    {
        CheckDepth(depth);
        TFormValue value;
        value.type = TValueType::vaList;
        NextToken();
        // Elements follow each other without separators, so (1 2 'a') has three. They may be of
        // any value kind, including further lists.
        while (!IsSymbol(')')) {
            if (m_token.kind == TTokenKind::EndOfText)
                Fail(Format(ClassesTexts::SymbolExpected, {")"}));
            value.list.push_back(ParseValue(depth));
        }
        NextToken();
        return value;
    }

    TFormValue ParseCollection(int depth)
    {
        CheckDepth(depth);
        TFormValue value;
        value.type = TValueType::vaCollection;
        NextToken();
        // The keyword opens each item and the end keyword closes it: <item [3] Left = 1 end> has
        // one item with order 3. An empty pair of brackets gives no items.
        while (!IsSymbol('>')) {
            if (!IsKeyword(ClassesTexts::ItemKeyword))
                Fail(Format(ClassesTexts::SymbolExpected, {ClassesTexts::ItemKeyword}));
            NextToken();
            TFormCollectionItem item;
            // Without brackets the order stays unset, which is not the same as an order of 0.
            if (IsSymbol('[')) {
                NextToken();
                item.order = ExpectOrder();
                ExpectSymbol(']');
            }
            // Items hold properties but no child objects, so only the end keyword stops the loop
            // early.
            while (m_token.kind == TTokenKind::Identifier && !IsKeyword(ClassesTexts::EndKeyword))
                item.properties.push_back(ParseProperty(depth));
            ExpectKeyword(ClassesTexts::EndKeyword);
            value.items.push_back(std::move(item));
        }
        NextToken();
        return value;
    }

    int64_t ExpectOrder()
    {
        const int64_t order = IntegerToken();
        NextToken();
        return order;
    }

    // A view of the caller's text, which must stay alive while the parser works.
    std::string_view m_text;
    size_t m_position = 0;
    int m_line = 1;
    TToken m_token;
};

} // namespace

// Tokens copy their characters, so the returned tree does not depend on text after the call.
TFormObject ParseFormText(std::string_view text)
{
    return TTextParser(text).ParseDescription();
}
