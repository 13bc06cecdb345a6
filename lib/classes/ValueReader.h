#pragma once
// Bounds-checked cursor over a binary form stream. Every read past the end
// raises EReadError("Stream read error"); malformed data raises EReadError
// with "Invalid stream format" or "Invalid property value". No input can
// make it read outside the data.
#include "classes/ValueType.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class TValueReader {
public:
    explicit TValueReader(std::span<const uint8_t> data);

    void ReadSignature();
    bool AtEnd() const;
    size_t Position() const;
    bool EndOfList();   // next byte is 0; does not consume it
    void ReadListEnd(); // consumes the 0 that ends a list

    struct TObjectHeader {
        uint8_t flags = 0;
        int32_t childPos = 0;
        std::string className;
        std::string objectName;
    };
    TObjectHeader ReadObjectHeader();
    std::string ReadShortString();
    // The same, as a view into the data being read (valid as long as it is).
    std::string_view ReadShortStringView();
    TValueType ReadValueType();
    TValueType PeekValueType();

    // The following read the data after a type byte already read.
    int64_t ReadInteger(TValueType type);   // vaInt8/16/32/64
    long double ReadFloat(TValueType type); // the float types and the integer types
    int64_t ReadCurrency();                 // vaCurrency as stored: the value times 10000, exact
    std::string ReadString(TValueType type); // the string types (wide strings as UTF-8) and vaIdent
    std::string ReadIdent(TValueType type);  // vaIdent; vaFalse/vaTrue/vaNil as "False"/"True"/"nil"
    std::vector<std::string> ReadSet();      // after vaSet
    std::vector<uint8_t> ReadBinary();       // after vaBinary
    // Inside a collection: an item's optional order and the vaList that opens
    // its properties.
    std::optional<int64_t> ReadItemStart();
    void SkipValue(TValueType type);         // any value, lists and collections included

private:
    std::span<const uint8_t> Take(size_t count);
    uint8_t ReadByte();
    uint8_t PeekByte() const;
    template <typename T> T ReadLittleEndian();
    size_t ReadLength();
    void SkipValueAt(TValueType type, int depth);
    void SkipCollection(int depth);

    std::span<const uint8_t> m_data;
    size_t m_position = 0;
};
