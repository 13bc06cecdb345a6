/*
 * Decodes a binary form stream front to back through a single cursor, m_position. Bytes are
 * consumed through Take or, for a type byte, by ReadValueType after a checked peek, so the cursor
 * stays within the data. Callers first read a type byte and then pass it to the method that
 * decodes the data behind it; the wrong method for a type raises EReadError or misreads what
 * follows. SkipValue walks over a value without interpreting it, using the same sizes and
 * terminators as the read methods.
 */
#include "classes/ValueReader.h"

#include "classes/ClassesTexts.h"
#include "classes/ExtendedFloat.h"
#include "classes/Utf8.h"
#include "rtl/Exception.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace {

// Upper bound for PeekValueType; it holds only while vaDouble is the last enumerator, so a type
// added after it must be named here.
constexpr uint8_t LastValueType = uint8_t(TValueType::vaDouble);

[[noreturn]] void Fail(std::string_view text)
{
    throw EReadError(std::string(text));
}

// UTF-16LE to UTF-8; an unpaired surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::span<const uint8_t> bytes)
{
    constexpr uint32_t Replacement = 0xFFFD;
    std::string out;
    out.reserve(bytes.size());
    const size_t units = bytes.size() / 2;
    auto unitAt = [&](size_t i) { return uint32_t(bytes[2 * i]) | (uint32_t(bytes[2 * i + 1]) << 8); };
    for (size_t i = 0; i < units; ++i) {
        const uint32_t unit = unitAt(i);
        // A high surrogate needs a low one right after it. For D83D DE00: 0x10000 + (0x3D << 10) +
        // 0x200 = 0x1F600.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < units) {
            const uint32_t low = unitAt(i + 1);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
                // Steps over the low surrogate, which would otherwise be seen again as unpaired
                // and add a U+FFFD.
                ++i;
                continue;
            }
        }
        AppendUtf8(out, (unit >= 0xD800 && unit <= 0xDFFF) ? Replacement : unit);
    }
    return out;
}

} // namespace

TValueReader::TValueReader(std::span<const uint8_t> data)
    : m_data(data)
{
}

// Compares count with what remains instead of adding it to the position, so a huge stored length
// cannot wrap around. On failure the cursor does not move.
std::span<const uint8_t> TValueReader::Take(size_t count)
{
    if (count > m_data.size() - m_position)
        Fail(ClassesTexts::ReadError);
    std::span<const uint8_t> bytes = m_data.subspan(m_position, count);
    m_position += count;
    return bytes;
}

uint8_t TValueReader::ReadByte()
{
    return Take(1)[0];
}

uint8_t TValueReader::PeekByte() const
{
    if (AtEnd())
        Fail(ClassesTexts::ReadError);
    return m_data[m_position];
}

// Builds the value from the last byte down, independent of the host's byte order: 34 12 gives
// 0x12, then 0x1234. Working unsigned and converting at the end restores the sign, so FE read as
// int8_t is -2.
template <typename T> T TValueReader::ReadLittleEndian()
{
    using TUnsigned = std::make_unsigned_t<T>;
    std::span<const uint8_t> bytes = Take(sizeof(T));
    TUnsigned value = 0;
    for (size_t i = sizeof(T); i-- > 0;)
        value = TUnsigned((value << 8) | bytes[i]);
    return T(value);
}

size_t TValueReader::ReadLength()
{
    return ReadLittleEndian<uint32_t>();
}

void TValueReader::ReadSignature()
{
    std::span<const uint8_t> bytes = Take(FormSignature.size());
    if (!std::equal(bytes.begin(), bytes.end(), FormSignature.begin()))
        Fail(ClassesTexts::InvalidImage);
}

bool TValueReader::AtEnd() const
{
    return m_position >= m_data.size();
}

size_t TValueReader::Position() const
{
    return m_position;
}

// The zero byte is also vaNull and the length of an empty short string, so neither a null value
// nor an empty property name can appear inside a list.
bool TValueReader::EndOfList()
{
    return PeekByte() == 0;
}

void TValueReader::ReadListEnd()
{
    if (ReadByte() != 0)
        Fail(ClassesTexts::InvalidImage);
}

// The prefix is optional: without one, flags and childPos stay 0 and the first byte is the length
// of the class name. F2 02 05 gives flags ffChildPos, then a vaInt8 holding 5 as childPos.
TValueReader::TObjectHeader TValueReader::ReadObjectHeader()
{
    TObjectHeader header;
    if ((PeekByte() & FilerFlagsPrefix) == FilerFlagsPrefix) {
        header.flags = ReadByte() & ~FilerFlagsPrefix;
        if (header.flags & ffChildPos) {
            const int64_t position = ReadInteger(ReadValueType());
            // Checked before narrowing, since the position may be stored as vaInt64 and the cast
            // would silently change a larger value.
            if (position < std::numeric_limits<int32_t>::min() || position > std::numeric_limits<int32_t>::max())
                Fail(ClassesTexts::InvalidImage);
            header.childPos = int32_t(position);
        }
    }
    header.className = ReadShortString();
    header.objectName = ReadShortString();
    return header;
}

std::string TValueReader::ReadShortString()
{
    return std::string(ReadShortStringView());
}

std::string_view TValueReader::ReadShortStringView()
{
    const size_t length = ReadByte();
    std::span<const uint8_t> bytes = Take(length);
    return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// The peek has already checked both the bounds and the type, so the step is within the data, and
// an unknown type byte is left unconsumed.
TValueType TValueReader::ReadValueType()
{
    const TValueType type = PeekValueType();
    ++m_position;
    return type;
}

TValueType TValueReader::PeekValueType()
{
    const uint8_t byte = PeekByte();
    if (byte > LastValueType)
        Fail(ClassesTexts::InvalidImage);
    return TValueType(byte);
}

int64_t TValueReader::ReadInteger(TValueType type)
{
    switch (type) {
    case TValueType::vaInt8: return ReadLittleEndian<int8_t>();
    case TValueType::vaInt16: return ReadLittleEndian<int16_t>();
    case TValueType::vaInt32: return ReadLittleEndian<int32_t>();
    case TValueType::vaInt64: return ReadLittleEndian<int64_t>();
    default: Fail(ClassesTexts::InvalidPropertyValue);
    }
}

// Integer types are accepted too, so a whole number stored as an integer can be read as a float.
// Currency is divided back by its scale: 12500 gives 1.25. Use ReadCurrency where the exact scaled
// integer matters.
long double TValueReader::ReadFloat(TValueType type)
{
    switch (type) {
    case TValueType::vaExtended: return DecodeExtended(Take(10).first<10>());
    case TValueType::vaDouble:
    case TValueType::vaDate: return std::bit_cast<double>(ReadLittleEndian<uint64_t>());
    case TValueType::vaSingle: return std::bit_cast<float>(ReadLittleEndian<uint32_t>());
    case TValueType::vaCurrency: return static_cast<long double>(ReadCurrency()) / static_cast<long double>(CurrencyScale);
    default:
        if (IsIntegerType(type))
            return static_cast<long double>(ReadInteger(type));
        Fail(ClassesTexts::InvalidPropertyValue);
    }
}

int64_t TValueReader::ReadCurrency()
{
    return ReadLittleEndian<int64_t>();
}

std::string TValueReader::ReadString(TValueType type)
{
    switch (type) {
    case TValueType::vaString:
    case TValueType::vaIdent: return ReadShortString();
    // The bytes are copied unchanged for both types; nothing here checks that they are valid
    // UTF-8.
    case TValueType::vaLString:
    case TValueType::vaUTF8String: {
        std::span<const uint8_t> bytes = Take(ReadLength());
        return std::string(bytes.begin(), bytes.end());
    }
    case TValueType::vaWString: {
        const size_t units = ReadLength();
        // The length counts 16-bit units. Comparing it with half the remaining bytes keeps units *
        // 2 from overflowing where size_t is 32 bits.
        if (units > (m_data.size() - m_position) / 2)
            Fail(ClassesTexts::ReadError);
        return Utf16ToUtf8(Take(units * 2));
    }
    default: Fail(ClassesTexts::InvalidPropertyValue);
    }
}

// False, true and nil have type bytes of their own with no data behind them, so their names come
// from constants and nothing more is read.
std::string TValueReader::ReadIdent(TValueType type)
{
    switch (type) {
    case TValueType::vaIdent: return ReadShortString();
    case TValueType::vaFalse: return std::string(ClassesTexts::FalseIdent);
    case TValueType::vaTrue: return std::string(ClassesTexts::TrueIdent);
    case TValueType::vaNil: return std::string(ClassesTexts::NilIdent);
    default: Fail(ClassesTexts::InvalidPropertyValue);
    }
}

// Names run up to an empty one, which is consumed but not returned. Order and duplicates are kept;
// an empty set is a single zero byte.
std::vector<std::string> TValueReader::ReadSet()
{
    std::vector<std::string> names;
    for (std::string name = ReadShortString(); !name.empty(); name = ReadShortString())
        names.push_back(std::move(name));
    return names;
}

std::vector<uint8_t> TValueReader::ReadBinary()
{
    std::span<const uint8_t> bytes = Take(ReadLength());
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

// An integer before the vaList is the item's order: 02 03 01 gives 3, while 01 alone gives no
// order. The cursor ends at the item's first property.
std::optional<int64_t> TValueReader::ReadItemStart()
{
    std::optional<int64_t> order;
    TValueType type = ReadValueType();
    if (IsIntegerType(type)) {
        order = ReadInteger(type);
        type = ReadValueType();
    }
    if (type != TValueType::vaList)
        Fail(ClassesTexts::InvalidImage);
    return order;
}

void TValueReader::SkipValue(TValueType type)
{
    SkipValueAt(type, 0);
}

// The sizes here must match what the read methods consume, or everything after the skipped value
// is misread. depth counts the lists and collections around this value; with a limit of 100, those
// at depths 0 to 99 are accepted and one at depth 100 fails.
void TValueReader::SkipValueAt(TValueType type, int depth)
{
    switch (type) {
    case TValueType::vaNull:
    case TValueType::vaFalse:
    case TValueType::vaTrue:
    case TValueType::vaNil: return;
    case TValueType::vaList:
        if (depth >= MaxFormNesting)
            Fail(ClassesTexts::InvalidImage);
        while (!EndOfList())
            SkipValueAt(ReadValueType(), depth + 1);
        ReadListEnd();
        return;
    case TValueType::vaCollection: SkipCollection(depth); return;
    case TValueType::vaInt8: Take(1); return;
    case TValueType::vaInt16: Take(2); return;
    case TValueType::vaInt32:
    case TValueType::vaSingle: Take(4); return;
    case TValueType::vaInt64:
    case TValueType::vaCurrency:
    case TValueType::vaDate:
    case TValueType::vaDouble: Take(8); return;
    case TValueType::vaExtended: Take(10); return;
    case TValueType::vaString:
    case TValueType::vaIdent: Take(ReadByte()); return;
    case TValueType::vaLString:
    case TValueType::vaUTF8String:
    case TValueType::vaBinary: Take(ReadLength()); return;
    // The stored length is in units, not bytes, so this goes through ReadString, which doubles it,
    // and drops the result.
    case TValueType::vaWString: ReadString(type); return;
    case TValueType::vaSet: ReadSet(); return;
    }
    Fail(ClassesTexts::InvalidImage);
}

// Two nested lists: items up to a zero byte, and in each item pairs of property name and value up
// to another. An item starts with a non-zero type byte, so it cannot be taken for the end. Values
// go one level deeper, so collections and lists share one nesting limit.
void TValueReader::SkipCollection(int depth)
{
    if (depth >= MaxFormNesting)
        Fail(ClassesTexts::InvalidImage);
    while (!EndOfList()) {
        ReadItemStart();
        while (!EndOfList()) {
            ReadShortString();
            SkipValueAt(ReadValueType(), depth + 1);
        }
        ReadListEnd();
    }
    ReadListEnd();
}
