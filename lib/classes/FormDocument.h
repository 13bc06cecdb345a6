#pragma once
// A form description as plain data: what the text and the binary formats
// both describe. Each value keeps its stream type, so a binary stream read
// into a document writes back byte for byte.
#include "classes/ValueType.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct TFormProperty;

struct TFormCollectionItem {
    std::optional<int64_t> order;
    std::vector<TFormProperty> properties;

    bool operator==(const TFormCollectionItem&) const;
};

// Which member holds the value depends on the type:
//   integer  vaInt8/16/32/64, and vaCurrency as the value times 10000
//   number   vaExtended, vaDouble, vaSingle, vaDate
//   text     the string types (UTF-8) and vaIdent
//   names    vaSet
//   list     vaList
//   items    vaCollection
//   bytes    vaBinary
// vaFalse, vaTrue, vaNil and vaNull carry nothing.
struct TFormValue {
    TValueType type = TValueType::vaNull;
    int64_t integer = 0;
    long double number = 0;
    std::string text;
    std::vector<std::string> names;
    std::vector<TFormValue> list;
    std::vector<TFormCollectionItem> items;
    std::vector<uint8_t> bytes;

    bool operator==(const TFormValue&) const;

    // Values typed as the text format and the writer's rules choose.
    static TFormValue Integer(int64_t value);   // smallest integer type
    static TFormValue String(std::string text); // vaString, vaLString or vaUTF8String
    static TFormValue Ident(std::string name);
    static TFormValue Extended(long double value);
    static TFormValue Boolean(bool value);
};

struct TFormProperty {
    std::string name; // dotted for a sub-object: "Font.Name"
    TFormValue value;

    bool operator==(const TFormProperty&) const;
};

struct TFormObject {
    uint8_t flags = 0; // TFilerFlag bits
    int32_t childPos = 0;
    std::string className;
    std::string name;
    std::vector<TFormProperty> properties;
    std::vector<TFormObject> children;

    bool operator==(const TFormObject&) const;
};
