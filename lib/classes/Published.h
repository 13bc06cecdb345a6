/*
 * Turns member pointers, passed as template arguments, into constant table entries whose lambdas
 * cast a TObject to the member's class and use the member on it. Code such as the form reader can
 * then set a property knowing only its entry. The casts are static and unchecked, so an entry may
 * be used only with objects of the class that declares the member or of a class derived from it.
 * Integer, boolean, enumeration and set properties share one pair of int64_t accessors, while the
 * other kinds have accessors of their own type.
 */
#pragma once
// Builders for published-table entries from member pointers, so a class
// lists its properties, fields and methods as plain data:
//   IntegerProperty<&TControl::Left, &TControl::SetLeft>("Left")
//   PublishedField<&TForm1::Panel1>("Panel1")
//   PublishedMethod<&TForm1::PanelcentralResize>("PanelcentralResize")
#include "classes/ClassInfo.h"
#include "classes/SetOf.h"

#include <new>
#include <type_traits>

namespace published_detail {

// Has no general definition, so a member of another shape, such as a noexcept method or a const
// method with a parameter, fails to compile.
template <class M>
struct Member;
template <class C, class R>
struct Member<R (C::*)()> {
    using Class = C;
};
template <class C, class R>
struct Member<R (C::*)() const> {
    using Class = C;
};
// Reference and const are stripped from the parameter type, so values can be converted to it and
// held.
template <class C, class R, class A>
struct Member<R (C::*)(A)> {
    using Class = C;
    using Arg = std::remove_cvref_t<A>;
};

// For an inherited member this is the class that declares it, because the type of
// &TDerived::Member then names the base.
template <auto M>
using ClassOf = typename Member<decltype(M)>::Class;
template <auto M>
using ArgOf = typename Member<decltype(M)>::Arg;

// A set travels as its bit mask, anything else by plain conversion.
template <class T>
int64_t ToOrdinal(const T& value)
{
    if constexpr (IsSetOf<T>::value)
        return int64_t(value.Bits());
    else
        return int64_t(value);
}

template <class T>
T FromOrdinal(int64_t value)
{
    // Keeps the low 32 bits; the reader admits only set elements with index 0 to 31, so its masks
    // fit.
    if constexpr (IsSetOf<T>::value)
        return T::FromBits(uint32_t(value));
    else if constexpr (std::is_same_v<T, bool>)
        return value != 0;
    else
        return static_cast<T>(value);
}

// Matches pointer fields only; a component held by value cannot be published.
template <class FieldPtr>
struct Field;
template <class C, class T>
struct Field<T* C::*> {
    using Class = C;
    using Type = T;
};

} // namespace published_detail

// The common base of the ordinal builders. The kind tells the reader which stored types to accept,
// while enumInfo or idents supplies the names it can look up.
template <auto Get, auto Set>
constexpr TPropInfo OrdinalProperty(std::string_view name, TPropKind kind, const TEnumInfo* enumInfo = nullptr,
                                    std::span<const TIdentEntry> idents = {})
{
    using namespace published_detail;
    return TPropInfo{
        .name = name,
        .kind = kind,
        .enumInfo = enumInfo,
        .idents = idents,
        .getOrdinal = [](const TObject& o) { return ToOrdinal((static_cast<const ClassOf<Get>&>(o).*Get)()); },
        .setOrdinal = [](TObject& o, int64_t v) { (static_cast<ClassOf<Set>&>(o).*Set)(FromOrdinal<ArgOf<Set>>(v)); },
    };
}

// Without idents the reader accepts numbers only; with them it also accepts the listed names.
template <auto Get, auto Set>
constexpr TPropInfo IntegerProperty(std::string_view name, std::span<const TIdentEntry> idents = {})
{
    return OrdinalProperty<Get, Set>(name, TPropKind::Integer, nullptr, idents);
}

template <auto Get, auto Set>
constexpr TPropInfo Int64Property(std::string_view name)
{
    return OrdinalProperty<Get, Set>(name, TPropKind::Int64);
}

template <auto Get, auto Set>
constexpr TPropInfo BooleanProperty(std::string_view name)
{
    return OrdinalProperty<Get, Set>(name, TPropKind::Boolean);
}

// The reader passes on the position of the name in info, so the enumerators must count from 0 in
// the same order as the names. The entry keeps the address of info, which must outlive it.
template <auto Get, auto Set>
constexpr TPropInfo EnumProperty(std::string_view name, const TEnumInfo& info)
{
    return OrdinalProperty<Get, Set>(name, TPropKind::Enumeration, &info);
}

// The position of a name in elements is its bit number, so the table must follow the bit order of
// the set type.
template <auto Get, auto Set>
constexpr TPropInfo SetProperty(std::string_view name, const TEnumInfo& elements)
{
    return OrdinalProperty<Get, Set>(name, TPropKind::Set, &elements);
}

// Values pass through long double, which holds any float or double exactly, and are narrowed to
// the setter's type at the end.
template <auto Get, auto Set>
constexpr TPropInfo FloatProperty(std::string_view name)
{
    using namespace published_detail;
    return TPropInfo{
        .name = name,
        .kind = TPropKind::Float,
        .getFloat = [](const TObject& o) { return static_cast<long double>((static_cast<const ClassOf<Get>&>(o).*Get)()); },
        .setFloat = [](TObject& o, long double v) { (static_cast<ClassOf<Set>&>(o).*Set)(static_cast<ArgOf<Set>>(v)); },
    };
}

template <auto Get, auto Set>
constexpr TPropInfo StringProperty(std::string_view name)
{
    using namespace published_detail;
    return TPropInfo{
        .name = name,
        .kind = TPropKind::String,
        .getString = [](const TObject& o) { return std::string((static_cast<const ClassOf<Get>&>(o).*Get)()); },
        .setString = [](TObject& o, const std::string& v) { (static_cast<ClassOf<Set>&>(o).*Set)(v); },
    };
}

template <auto Get, auto Set>
constexpr TPropInfo StringListProperty(std::string_view name)
{
    using namespace published_detail;
    return TPropInfo{
        .name = name,
        .kind = TPropKind::StringList,
        .getStringList = [](const TObject& o) { return std::vector<std::string>((static_cast<const ClassOf<Get>&>(o).*Get)()); },
        .setStringList = [](TObject& o, const std::vector<std::string>& v) { (static_cast<ClassOf<Set>&>(o).*Set)(v); },
    };
}

// A sub-object owned by its holder (Font, Panels); only its own properties are set.
template <auto Get>
constexpr TPropInfo ClassProperty(std::string_view name, const TClassInfo& cls)
{
    using namespace published_detail;
    // There is no setter: the reader fetches the sub-object with getObject and then sets its
    // properties, or refills it when it is a collection.
    return TPropInfo{
        .name = name,
        .kind = TPropKind::Class,
        .classInfo = &cls,
        .getObject = [](const TObject& o) -> TObject* { return (static_cast<const ClassOf<Get>&>(o).*Get)(); },
    };
}

// The setter casts to Target without a check. ResolveFixup first tests the object against cls, so
// cls must describe Target or a class derived from it.
template <auto Get, auto Set>
constexpr TPropInfo ComponentProperty(std::string_view name, const TClassInfo& cls)
{
    using namespace published_detail;
    using Target = std::remove_pointer_t<ArgOf<Set>>;
    return TPropInfo{
        .name = name,
        .kind = TPropKind::Component,
        .classInfo = &cls,
        .getObject = [](const TObject& o) -> TObject* { return (static_cast<const ClassOf<Get>&>(o).*Get)(); },
        .setObject = [](TObject& o, TObject* v) { (static_cast<ClassOf<Set>&>(o).*Set)(static_cast<Target*>(v)); },
    };
}

template <auto Get, auto Set>
constexpr TPropInfo MethodProperty(std::string_view name)
{
    using namespace published_detail;
    return TPropInfo{
        .name = name,
        .kind = TPropKind::Method,
        .getMethod = [](const TObject& o) { return TMethod((static_cast<const ClassOf<Get>&>(o).*Get)()); },
        .setMethod = [](TObject& o, const TMethod& v) { (static_cast<ClassOf<Set>&>(o).*Set)(v); },
    };
}

// The class record comes from the field's declared type, which must be complete here. A type
// without a Class of its own would yield the record inherited from its base.
template <auto Member>
constexpr TFieldInfo PublishedField(std::string_view name)
{
    using F = published_detail::Field<decltype(Member)>;
    return TFieldInfo{
        .name = name,
        .classInfo = &F::Type::Class,
        .get = [](const TObject& o) -> TComponent* { return static_cast<const typename F::Class&>(o).*Member; },
        .set = [](TObject& o, TComponent* c) { static_cast<typename F::Class&>(o).*Member = static_cast<typename F::Type*>(c); },
    };
}

// The entry holds code without an object; the instance is supplied when the method is bound, as
// ResolveFixup does with the root.
template <auto Method>
constexpr TMethodInfo PublishedMethod(std::string_view name)
{
    using C = published_detail::ClassOf<Method>;
    return TMethodInfo{name, [](TObject& self, TObject* sender) { (static_cast<C&>(self).*Method)(sender); }};
}

// The construct entry of a class that can be created by name. The memory is
// sized by the class itself, and freed again when its constructor fails.
template <class T>
TComponent* ConstructIn(TComponent* owner, const std::function<void(void*)>& beforeConstruct)
{
    // The hook gets raw memory in which no object exists yet, so it may note the address but must
    // not use it as a T.
    void* memory = ::operator new(sizeof(T));
    if (beforeConstruct)
        beforeConstruct(memory);
    try {
        // Placement new does not release this block when the constructor throws, so the handler
        // does it before passing the exception on.
        return new (memory) T(owner);
    } catch (...) {
        ::operator delete(memory);
        throw;
    }
}
