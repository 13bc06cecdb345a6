#pragma once
// Writes the binary form format: the mirror of TValueReader. Integers go out in
// the smallest type that holds them, strings as vaString when plain ASCII of
// at most 255 bytes, vaLString when longer ASCII, vaUTF8String otherwise.
// A name longer than a short string holds raises EFilerError.
#include "classes/ValueType.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class TValueWriter {
public:
    void WriteSignature();
    void WriteListBegin(); // vaList
    void WriteListEnd();   // the 0 that ends a list
    void WriteObjectHeader(uint8_t flags, int32_t childPos, std::string_view className, std::string_view objectName);
    void WriteShortString(std::string_view text);
    void WriteValueType(TValueType type);

    void WriteInteger(int64_t value);
    void WriteInteger(TValueType type, int64_t value); // in the given integer type; must hold the value
    void WriteExtended(long double value);
    void WriteDouble(double value);
    void WriteSingle(float value);
    void WriteCurrency(int64_t scaledValue); // the value times 10000
    void WriteDate(double value);
    void WriteString(std::string_view text);
    void WriteString(TValueType type, std::string_view text); // vaString, vaLString, vaUTF8String or vaWString (from UTF-8)
    void WriteIdent(std::string_view name);
    void WriteSet(std::span<const std::string> names);
    void WriteBinary(std::span<const uint8_t> bytes);

    const std::vector<uint8_t>& Bytes() const { return m_bytes; }
    std::vector<uint8_t> TakeBytes() { return std::move(m_bytes); }

private:
    void WriteByte(uint8_t byte);
    void WriteBytes(std::span<const uint8_t> bytes);
    void WriteText(std::string_view text);
    template <typename T> void WriteLittleEndian(T value);
    void WriteLength(size_t length);

    std::vector<uint8_t> m_bytes;
};

// The integer type that WriteInteger picks for a value.
TValueType SmallestIntegerType(int64_t value);
// The string type that WriteString picks for a text.
TValueType StringTypeFor(std::string_view text);
