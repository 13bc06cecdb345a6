/*
 * Encodes form values by appending them to m_bytes, in the layout that TValueReader decodes. Most
 * values are a type byte followed by little-endian data or by a length and its bytes, while names
 * and object headers go without a type byte. Text that does not fit its length field and integers
 * outside the chosen type raise EFilerError instead of being cut off. Nothing tracks nesting, so
 * the caller must pair each list begin with its end.
 */
#include "classes/ValueWriter.h"

#include "classes/ClassesTexts.h"
#include "classes/ExtendedFloat.h"
#include "rtl/Exception.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace {

[[noreturn]] void Fail(std::string_view text)
{
    throw EFilerError(std::string(text));
}

// Non-integer types give false, so WriteInteger rejects them with the same check that catches a
// value out of range.
bool Holds(TValueType type, int64_t value)
{
    switch (type) {
    case TValueType::vaInt8: return value >= INT8_MIN && value <= INT8_MAX;
    case TValueType::vaInt16: return value >= INT16_MIN && value <= INT16_MAX;
    case TValueType::vaInt32: return value >= INT32_MIN && value <= INT32_MAX;
    case TValueType::vaInt64: return true;
    default: return false;
    }
}

// The cast matters where char is signed: a byte such as 0xC3 would be negative there and pass as
// below 0x80.
bool IsPlainAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Decodes one UTF-8 sequence at text[i]; a malformed one gives U+FFFD and
// consumes one byte.
uint32_t NextCodePoint(std::string_view text, size_t& i)
{
    // Requires i < text.size(). For E2 82 AC the lead byte gives 2, the next 0x82 and the last
    // 0x20AC.
    constexpr uint32_t Replacement = 0xFFFD;
    const auto byteAt = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned lead = byteAt(i);
    int length = 0;
    uint32_t codePoint = 0;
    // Smallest code point that needs this length; anything lower is an overlong form, such as C0
    // 80 for 0, and is replaced.
    uint32_t minimum = 0;
    if (lead < 0x80) {
        ++i;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, codePoint = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, codePoint = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, codePoint = lead & 0x07, minimum = 0x10000;
    } else {
        ++i;
        return Replacement;
    }
    // Must come before the loop, which reads up to length - 1 bytes past the lead without a bounds
    // check.
    if (text.size() - i < size_t(length)) {
        ++i;
        return Replacement;
    }
    for (int k = 1; k < length; ++k) {
        const unsigned next = byteAt(i + k);
        if ((next & 0xC0) != 0x80) {
            // Consumes only the lead byte, so the byte that broke the sequence is decoded afresh
            // and a valid character there survives.
            ++i;
            return Replacement;
        }
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        ++i;
        return Replacement;
    }
    i += length;
    return codePoint;
}

std::vector<uint16_t> Utf8ToUtf16(std::string_view text)
{
    std::vector<uint16_t> units;
    // Enough for any input: a sequence never yields more units than it has bytes, and a malformed
    // byte yields one.
    units.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const uint32_t codePoint = NextCodePoint(text, i);
        // Above 0xFFFF a code point is split into a surrogate pair: 0x1F600 less 0x10000 is
        // 0xF600, giving D83D and DE00.
        if (codePoint >= 0x10000) {
            units.push_back(uint16_t(0xD800 + ((codePoint - 0x10000) >> 10)));
            units.push_back(uint16_t(0xDC00 + ((codePoint - 0x10000) & 0x3FF)));
        } else {
            units.push_back(uint16_t(codePoint));
        }
    }
    return units;
}

} // namespace

// Tries the narrowest type first: 127 gives vaInt8, 128 vaInt16, 40000 vaInt32, and what fits none
// of them vaInt64.
TValueType SmallestIntegerType(int64_t value)
{
    for (TValueType type : {TValueType::vaInt8, TValueType::vaInt16, TValueType::vaInt32})
        if (Holds(type, value))
            return type;
    return TValueType::vaInt64;
}

// Any non-ASCII byte selects vaUTF8String whatever the length. Plain text of 255 bytes is still
// vaString; 256 needs vaLString.
TValueType StringTypeFor(std::string_view text)
{
    if (!IsPlainAscii(text))
        return TValueType::vaUTF8String;
    return text.size() <= MaxShortStringLength ? TValueType::vaString : TValueType::vaLString;
}

void TValueWriter::WriteByte(uint8_t byte)
{
    m_bytes.push_back(byte);
}

void TValueWriter::WriteBytes(std::span<const uint8_t> bytes)
{
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
}

void TValueWriter::WriteText(std::string_view text)
{
    m_bytes.insert(m_bytes.end(), text.begin(), text.end());
}

// Emits the lowest byte first, so 0x1234 becomes 34 12 on any host. The unsigned copy keeps sign
// bits out of the shifts.
template <typename T> void TValueWriter::WriteLittleEndian(T value)
{
    auto bits = static_cast<std::make_unsigned_t<T>>(value);
    for (size_t i = 0; i < sizeof(T); ++i, bits = decltype(bits)(bits >> 8))
        WriteByte(uint8_t(bits));
}

// The limit is the signed maximum, 2147483647, although the field is written as four unsigned
// bytes.
void TValueWriter::WriteLength(size_t length)
{
    if (length > std::numeric_limits<int32_t>::max())
        Fail(ClassesTexts::InvalidPropertyValue);
    WriteLittleEndian(uint32_t(length));
}

void TValueWriter::WriteSignature()
{
    WriteText(FormSignature);
}

void TValueWriter::WriteListBegin()
{
    WriteValueType(TValueType::vaList);
}

// The same zero byte closes lists, collections and the property list of a collection item.
void TValueWriter::WriteListEnd()
{
    WriteByte(0);
}

void TValueWriter::WriteObjectHeader(uint8_t flags, int32_t childPos, std::string_view className,
                                     std::string_view objectName)
{
    // A class name of 240 bytes or more starts with a byte that reads as a
    // prefix, so such a header always gets one.
    if (flags != 0 || className.size() >= FilerFlagsPrefix) {
        // Only the low four flag bits are kept, so a prefix forced by a long class name alone is
        // plain F0. The position must follow it exactly when ffChildPos is set, because the reader
        // decides by that bit; otherwise childPos is ignored.
        WriteByte(FilerFlagsPrefix | (flags & ~FilerFlagsPrefix));
        if (flags & ffChildPos)
            WriteInteger(childPos);
    }
    WriteShortString(className);
    WriteShortString(objectName);
}

// The length is one byte and counts bytes, not characters. Empty text writes a single zero, which
// a reader at a list position takes as the end.
void TValueWriter::WriteShortString(std::string_view text)
{
    if (text.size() > MaxShortStringLength)
        Fail(ClassesTexts::NameTooLong);
    WriteByte(uint8_t(text.size()));
    WriteText(text);
}

void TValueWriter::WriteValueType(TValueType type)
{
    WriteByte(uint8_t(type));
}

void TValueWriter::WriteInteger(int64_t value)
{
    WriteInteger(SmallestIntegerType(value), value);
}

void TValueWriter::WriteInteger(TValueType type, int64_t value)
{
    // Checked before anything is written, so a rejected value leaves no stray type byte and the
    // casts below lose nothing.
    if (!Holds(type, value))
        Fail(ClassesTexts::InvalidPropertyValue);
    WriteValueType(type);
    switch (type) {
    case TValueType::vaInt8: WriteLittleEndian(int8_t(value)); break;
    case TValueType::vaInt16: WriteLittleEndian(int16_t(value)); break;
    case TValueType::vaInt32: WriteLittleEndian(int32_t(value)); break;
    // Only vaInt64 gets here, since Holds has turned away the types without a case.
    default: WriteLittleEndian(value); break;
    }
}

void TValueWriter::WriteExtended(long double value)
{
    WriteValueType(TValueType::vaExtended);
    WriteBytes(EncodeExtended(value));
}

void TValueWriter::WriteDouble(double value)
{
    WriteValueType(TValueType::vaDouble);
    WriteLittleEndian(std::bit_cast<uint64_t>(value));
}

void TValueWriter::WriteSingle(float value)
{
    WriteValueType(TValueType::vaSingle);
    WriteLittleEndian(std::bit_cast<uint32_t>(value));
}

// Expects the value already multiplied by 10000: 1.25 is passed as 12500.
void TValueWriter::WriteCurrency(int64_t scaledValue)
{
    WriteValueType(TValueType::vaCurrency);
    WriteLittleEndian(scaledValue);
}

void TValueWriter::WriteDate(double value)
{
    WriteValueType(TValueType::vaDate);
    WriteLittleEndian(std::bit_cast<uint64_t>(value));
}

void TValueWriter::WriteString(std::string_view text)
{
    WriteString(StringTypeFor(text), text);
}

// Keeps the caller's choice of type even if another would be shorter. Only vaWString converts the
// text; the other types store its bytes as given.
void TValueWriter::WriteString(TValueType type, std::string_view text)
{
    switch (type) {
    case TValueType::vaString:
        // Tested ahead of the type byte; WriteShortString would also refuse the text, but only
        // after that byte was written and with the message for names.
        if (text.size() > MaxShortStringLength)
            Fail(ClassesTexts::InvalidPropertyValue);
        WriteValueType(type);
        WriteShortString(text);
        return;
    case TValueType::vaLString:
    case TValueType::vaUTF8String:
        WriteValueType(type);
        WriteLength(text.size());
        WriteText(text);
        return;
    case TValueType::vaWString: {
        const std::vector<uint16_t> units = Utf8ToUtf16(text);
        WriteValueType(type);
        // Counts 16-bit units, not bytes or characters: U+1F600 alone gives a length of 2 and four
        // bytes of data.
        WriteLength(units.size());
        for (uint16_t unit : units)
            WriteLittleEndian(unit);
        return;
    }
    default: Fail(ClassesTexts::InvalidPropertyValue);
    }
}

void TValueWriter::WriteIdent(std::string_view name)
{
    WriteValueType(TValueType::vaIdent);
    WriteShortString(name);
}

void TValueWriter::WriteSet(std::span<const std::string> names)
{
    // All names are checked in a pass of their own, so an empty one is refused before any part of
    // the set is written.
    for (const std::string& name : names)
        if (name.empty())
            Fail(ClassesTexts::InvalidPropertyValue); // an empty name would end the set early
    WriteValueType(TValueType::vaSet);
    for (const std::string& name : names)
        WriteShortString(name);
    // The empty name is the terminator that ReadSet stops at; an empty set consists of the type
    // byte and this zero.
    WriteShortString({});
}

void TValueWriter::WriteBinary(std::span<const uint8_t> bytes)
{
    WriteValueType(TValueType::vaBinary);
    WriteLength(bytes.size());
    WriteBytes(bytes);
}
