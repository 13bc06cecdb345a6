#pragma once
// Published class information as plain tables: a class's name, its parent,
// its published properties, fields and methods, and how to construct it.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class TObject;
class TComponent;

// A bound event handler: an object and one of its published methods.
struct TMethod {
    TObject* data = nullptr;
    void (*code)(TObject& self, TObject* sender) = nullptr;

    explicit operator bool() const { return code != nullptr; }
    void operator()(TObject* sender) const
    {
        if (code)
            code(*data, sender);
    }
    bool operator==(const TMethod&) const = default;
};
using TNotifyEvent = TMethod;

enum class TPropKind {
    Integer,     // 32-bit; may also accept identifiers from an ident table (clBtnFace)
    Int64,
    Boolean,
    Enumeration, // identifier from the enum's names
    Set,         // set of identifiers from the element enum's names, as bits
    Float,
    String,
    StringList,  // a list of strings
    Class,       // a sub-object reached through the getter (Font, Panels)
    Component,   // a reference to another component, by name
    Method,      // an event bound to a published method, by name
};

struct TEnumInfo {
    std::span<const std::string_view> names; // value i is names[i]
};

struct TIdentEntry {
    std::string_view name;
    int32_t value;
};

struct TPropInfo {
    std::string_view name;
    TPropKind kind;
    const TEnumInfo* enumInfo = nullptr;     // Enumeration, Set
    std::span<const TIdentEntry> idents = {}; // Integer
    const struct TClassInfo* classInfo = nullptr; // Class, Component: the expected class

    int64_t (*getOrdinal)(const TObject&) = nullptr; // Integer, Int64, Boolean, Enumeration, Set
    void (*setOrdinal)(TObject&, int64_t) = nullptr;
    long double (*getFloat)(const TObject&) = nullptr;
    void (*setFloat)(TObject&, long double) = nullptr;
    std::string (*getString)(const TObject&) = nullptr;
    void (*setString)(TObject&, const std::string&) = nullptr;
    std::vector<std::string> (*getStringList)(const TObject&) = nullptr;
    void (*setStringList)(TObject&, const std::vector<std::string>&) = nullptr;
    TObject* (*getObject)(const TObject&) = nullptr; // Class, Component
    void (*setObject)(TObject&, TObject*) = nullptr; // Component
    TMethod (*getMethod)(const TObject&) = nullptr;
    void (*setMethod)(TObject&, const TMethod&) = nullptr;
};

// A published field: a component reference in the form class, set by name.
struct TFieldInfo {
    std::string_view name;
    const struct TClassInfo* classInfo;
    TComponent* (*get)(const TObject&);
    void (*set)(TObject&, TComponent*);
};

// A published method, callable as an event handler.
struct TMethodInfo {
    std::string_view name;
    void (*code)(TObject& self, TObject* sender);
};

struct TClassInfo {
    std::string_view name;
    const TClassInfo* parent = nullptr;
    std::span<const TPropInfo> properties = {};
    std::span<const TFieldInfo> fields = {};
    std::span<const TMethodInfo> methods = {};
    // Allocates and constructs a component of the class, telling
    // beforeConstruct the instance's address first; null for classes that
    // cannot be created by name.
    TComponent* (*construct)(TComponent* owner, const std::function<void(void*)>& beforeConstruct) = nullptr;

    bool InheritsFrom(const TClassInfo& ancestor) const;
    const TPropInfo* FindProperty(std::string_view propName) const;
    const TFieldInfo* FindField(std::string_view fieldName) const;
    const TMethodInfo* FindMethod(std::string_view methodName) const;
};
