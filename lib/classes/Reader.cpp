/*
 * Fills a component from a binary form description, creating its children and setting properties
 * through the published tables. One forward pass reads an object's properties, then its child
 * objects; references to components and methods are queued, because they may name something stored
 * later. After the pass the queue is resolved, then Loaded is called on the components read, and
 * csLoading is dropped last. A failure frees what this read created and passes the exception on.
 * InitInheritedComponent runs such a read for each class in the ancestry that has a resource, all
 * on one instance.
 */
#include "classes/Reader.h"

#include "classes/ClassInfo.h"
#include "classes/ClassRegistry.h"
#include "classes/ClassesTexts.h"
#include "classes/Collection.h"
#include "classes/Component.h"
#include "classes/Resources.h"
#include "rtl/Exception.h"
#include "rtl/Format.h"
#include "rtl/TextCase.h"

#include <limits>

namespace {

[[noreturn]] void InvalidValue()
{
    throw EReadError(std::string(ClassesTexts::InvalidPropertyValue));
}

bool IsStringType(TValueType type)
{
    return type == TValueType::vaString || type == TValueType::vaLString || type == TValueType::vaWString
        || type == TValueType::vaUTF8String;
}

// Integers count as floats here, so a float property may be stored as a whole number.
bool IsFloatType(TValueType type)
{
    return type == TValueType::vaExtended || type == TValueType::vaDouble || type == TValueType::vaSingle
        || type == TValueType::vaCurrency || type == TValueType::vaDate || IsIntegerType(type);
}

// The position in the table is the ordinal value. An unknown name throws, so callers need no check
// for "not found".
int64_t IndexOfName(const TEnumInfo& info, std::string_view name)
{
    for (std::size_t i = 0; i < info.names.size(); ++i)
        if (SameText(info.names[i], name))
            return int64_t(i);
    InvalidValue();
}

int64_t ReadIdentValue(std::span<const TIdentEntry> idents, std::string_view name)
{
    for (const TIdentEntry& entry : idents)
        if (SameText(entry.name, name))
            return entry.value;
    InvalidValue();
}

// Cuts the first part off path: "Font.Name" returns "Font" and leaves "Name", and the last part
// leaves path empty, which ApplyProperty takes as the end.
std::string_view NextSegment(std::string_view& path)
{
    // Property names are short: a plain scan beats a library search call.
    std::size_t dot = 0;
    while (dot < path.size() && path[dot] != '.')
        ++dot;
    std::string_view segment = path.substr(0, dot);
    path = dot == path.size() ? std::string_view() : path.substr(dot + 1);
    return segment;
}

// Prefixes a failure while reading one stored value with where it happened.
template <class Action>
void WithPropertyContext(const TComponent& component, std::string_view path, Action&& action)
{
    try {
        action();
    } catch (Exception& e) {
        // The message is changed in the exception object itself and the bare throw passes that
        // same object on, so its class is kept for handlers further up.
        e.SetMessage(Format(ClassesTexts::PropertyException, {component.Name(), ".", path, e.Message()}));
        throw;
    }
}

// The class of one of the root's published fields: those need no registration.
const TClassInfo* FieldClassNamed(const TClassInfo& rootClass, std::string_view className)
{
    // Searches from the root's class towards its ancestors, so a field of the derived class is
    // found first.
    for (const TClassInfo* cls = &rootClass; cls; cls = cls->parent)
        for (const TFieldInfo& field : cls->fields)
            if (SameText(field.classInfo->name, className))
                return field.classInfo;
    return nullptr;
}

// A second instance of a described class (two forms of one class) gets the
// stored name with "_1", "_2", ... appended, as its owner's names must differ.
std::string UniqueRootName(const TComponent& root, const std::string& name)
{
    const TComponent* owner = root.Owner();
    // Without an owner there are no siblings to clash with.
    if (!owner || name.empty())
        return name;
    std::string candidate = name;
    for (int suffix = 1;; ++suffix) {
        const TComponent* holder = owner->FindComponent(candidate);
        // Finding the root itself under this name is no clash. If others hold Form1 and Form1_1,
        // the result is Form1_2, as the suffix always goes on the stored name.
        if (!holder || holder == &root)
            return candidate;
        candidate = name + "_" + std::to_string(suffix);
    }
}

// Counts one level of nesting for as long as it lives; refuses one too many.
class TDepth {
public:
    explicit TDepth(int& depth) : m_depth(depth)
    {
        // With a limit of 4, three levels can be open and the fourth is refused. A throw here
        // happens before the increment, and the destructor of an unfinished object does not run,
        // so the count stays right.
        if (m_depth + 1 >= MaxFormNesting)
            throw EReadError(std::string(ClassesTexts::NestingTooDeep));
        ++m_depth;
    }
    ~TDepth() { --m_depth; }
    TDepth(const TDepth&) = delete;
    TDepth& operator=(const TDepth&) = delete;

private:
    int& m_depth;
};

} // namespace

TReader::TReader(std::span<const uint8_t> data) : m_in(data) {}

// The root belongs to the caller: it is never entered in m_created, so a failed read leaves it
// alive.
void TReader::ReadRootComponent(TComponent& root)
{
    m_root = &root;
    try {
        ReadRoot();
    } catch (...) {
        UndoFailedRead();
        throw;
    }
}

// Nothing half-read stays behind: what this read created goes again, the
// last created first, and nothing is left marked as loading.
void TReader::UndoFailedRead()
{
    // The queued entries point at components that are about to be freed.
    m_fixups.clear();
    // This has to run before the freeing below, since m_loaded also lists the components in
    // m_created.
    for (TComponent* component : m_loaded)
        component->ExcludeState(csLoading | csReading);
    // A nested child is created after its parent, so going backwards frees the child first.
    while (!m_created.empty()) {
        Free(m_created.back());
        m_created.pop_back();
    }
    m_loaded.clear();
}

void TReader::ReadRoot()
{
    TComponent& root = *m_root;
    m_in.ReadSignature();
    TValueReader::TObjectHeader header = m_in.ReadObjectHeader();
    // Set before the name and the properties, so that setters can tell loading from ordinary use.
    root.IncludeState(csLoading | csReading);
    m_loaded.push_back(&root);
    // A root stored as inherited keeps the name it already has.
    if (!(header.flags & ffInherited))
        root.SetName(UniqueRootName(root, header.objectName));
    ReadComponentData(root);
    // References are bound before the first Loaded call, so Loaded can rely on them.
    ResolveFixups();
    for (TComponent* component : m_loaded)
        component->Loaded();
    // A loop of its own, so csLoading is dropped here only after all Loaded calls have returned.
    for (TComponent* component : m_loaded)
        component->ExcludeState(csLoading);
}

// An object's data is two lists, properties and then children, each with its own end mark that
// must be consumed. csReading ends with this component's data, while csLoading lasts until the
// whole description is done.
void TReader::ReadComponentData(TComponent& component)
{
    while (!m_in.EndOfList())
        ReadProperty(component);
    m_in.ReadListEnd();
    while (!m_in.EndOfList())
        ReadChild(component);
    m_in.ReadListEnd();
    component.ExcludeState(csReading);
}

void TReader::ReadChild(TComponent& parent)
{
    // Children and collections share this counter, which bounds the recursion however the two are
    // mixed.
    TDepth nested(m_depth);
    TValueReader::TObjectHeader header = m_in.ReadObjectHeader();
    TComponent* child = nullptr;
    if (header.flags & ffInherited) {
        // An inherited child must already exist, for example from the description of an ancestor
        // class. It is not entered in m_created, so a failed read does not free it.
        child = m_root->FindComponent(header.objectName);
        if (!child)
            throw EReadError(Format(ClassesTexts::UnresolvedReference, {header.objectName}));
    } else {
        const TClassInfo& cls = FindComponentClass(header.className);
        // The root owns the child at any nesting level; the enclosing component becomes its parent
        // further down.
        child = CreateComponent(cls, m_root);
        // Recorded before SetName, so the child is still freed if setting its name throws.
        m_created.push_back(child);
        child->SetName(header.objectName);
    }
    child->IncludeState(csLoading | csReading);
    m_loaded.push_back(child);
    // The parent is set before the child's properties are read, so their setters run with the
    // child already in place.
    child->SetParentComponent(&parent);
    ReadComponentData(*child);
}

const TClassInfo& TReader::FindComponentClass(const std::string& className)
{
    // Children of one class often follow each other, so the last answer is tried first. Otherwise
    // the root's field classes take precedence over registered ones.
    if (m_lastClass && className == m_lastClassName)
        return *m_lastClass;
    const TClassInfo* found = FieldClassNamed(m_root->ClassType(), className);
    if (!found)
        found = GetClass(className);
    if (!found)
        throw EReadError(Format(ClassesTexts::ClassNotFound, {className}));
    m_lastClassName = className;
    m_lastClass = found;
    return *found;
}

// Remembers lookups in the order they were first made and guesses that the next one follows the
// last hit. If a first button stores Left, Top and Width, they fill slots 0 to 2; a second
// button's Left is found by the scan, which moves the guess to 1, and Top and Width then match at
// once. Failed lookups are not remembered.
const TPropInfo* TReader::FindProperty(const TClassInfo& cls, std::string_view name)
{
    auto matches = [&](const TFoundProperty& entry) { return entry.cls == &cls && entry.name == name; };
    if (m_nextGuess < m_foundProperties.size() && matches(m_foundProperties[m_nextGuess]))
        return m_foundProperties[m_nextGuess++].prop;
    for (std::size_t i = 0; i < m_foundProperties.size(); ++i)
        if (matches(m_foundProperties[i])) {
            m_nextGuess = i + 1;
            return m_foundProperties[i].prop;
        }
    const TPropInfo* prop = cls.FindProperty(name);
    if (prop) {
        m_foundProperties.push_back({&cls, name, prop});
        m_nextGuess = m_foundProperties.size();
    }
    return prop;
}

void TReader::ReadProperty(TComponent& component)
{
    std::string_view path = m_in.ReadShortStringView();
    // The path is passed twice because the two can differ: inside a collection, an item's own path
    // is applied but the collection's path is reported.
    WithPropertyContext(component, path, [&] { ApplyProperty(component, component, path, path); });
}

// Follows a dotted path through sub-objects. For "Font.Name", Font must be of kind Class, its
// getObject gives the next target, and Name is looked up there. The stored value is read only at
// the last part.
void TReader::ApplyProperty(TComponent& component, TObject& object, std::string_view path, std::string_view reportedPath)
{
    std::string_view rest = path;
    TObject* target = &object;
    for (;;) {
        std::string_view segment = NextSegment(rest);
        const TPropInfo* prop = FindProperty(target->ClassType(), segment);
        if (!prop)
            throw EReadError(Format(ClassesTexts::UnknownProperty, {segment}));
        if (rest.empty()) {
            ReadValue(component, *target, *prop, reportedPath);
            return;
        }
        if (prop->kind != TPropKind::Class)
            throw EReadError(Format(ClassesTexts::UnknownProperty, {path}));
        target = prop->getObject(*target);
        if (!target)
            InvalidValue();
    }
}

// Each case checks the stored type before it reads the data behind it. Simple values are read and
// checked in full before the setter runs, so a bad one leaves the property as it was.
void TReader::ReadValue(TComponent& component, TObject& target, const TPropInfo& prop, std::string_view reportedPath)
{
    TValueType type = m_in.ReadValueType();
    switch (prop.kind) {
    case TPropKind::Integer: {
        int64_t value = 0;
        if (type == TValueType::vaIdent && !prop.idents.empty())
            value = ReadIdentValue(prop.idents, m_in.ReadIdent(type));
        else if (IsIntegerType(type))
            value = m_in.ReadInteger(type);
        else
            InvalidValue();
        // A value such as 2147483648 is refused here instead of being cut down on its way to the
        // setter.
        if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
            InvalidValue();
        prop.setOrdinal(target, value);
        return;
    }
    case TPropKind::Int64:
        if (!IsIntegerType(type))
            InvalidValue();
        prop.setOrdinal(target, m_in.ReadInteger(type));
        return;
    case TPropKind::Boolean:
        if (type != TValueType::vaFalse && type != TValueType::vaTrue)
            InvalidValue();
        prop.setOrdinal(target, type == TValueType::vaTrue ? 1 : 0);
        return;
    case TPropKind::Enumeration:
        if (type != TValueType::vaIdent)
            InvalidValue();
        prop.setOrdinal(target, IndexOfName(*prop.enumInfo, m_in.ReadIdent(type)));
        return;
    case TPropKind::Set: {
        if (type != TValueType::vaSet)
            InvalidValue();
        uint64_t bits = 0;
        for (const std::string& name : m_in.ReadSet()) {
            int64_t index = IndexOfName(*prop.enumInfo, name);
            // The set is handed over as a 32-bit mask. Elements 0 and 3 give 1 + 8 = 9, and a
            // repeated name changes nothing.
            if (index >= 32)
                InvalidValue();
            bits |= uint64_t(1) << index;
        }
        prop.setOrdinal(target, int64_t(bits));
        return;
    }
    case TPropKind::Float:
        if (!IsFloatType(type))
            InvalidValue();
        prop.setFloat(target, m_in.ReadFloat(type));
        return;
    case TPropKind::String:
        if (!IsStringType(type))
            InvalidValue();
        prop.setString(target, m_in.ReadString(type));
        return;
    case TPropKind::StringList: {
        if (type != TValueType::vaList)
            InvalidValue();
        // Lines are gathered first, so the setter runs once with the complete list.
        std::vector<std::string> lines;
        while (!m_in.EndOfList()) {
            TValueType itemType = m_in.ReadValueType();
            if (!IsStringType(itemType))
                InvalidValue();
            lines.push_back(m_in.ReadString(itemType));
        }
        m_in.ReadListEnd();
        prop.setStringList(target, lines);
        return;
    }
    case TPropKind::Class: {
        // Only a collection can be stored as a value here; other sub-objects are reached through
        // dotted paths. The null test must come before InheritsFrom.
        TObject* sub = prop.getObject(target);
        if (type != TValueType::vaCollection || !sub || !sub->InheritsFrom(TCollection::Class))
            InvalidValue();
        ReadCollection(component, *sub, reportedPath);
        return;
    }
    case TPropKind::Component:
        // Nil needs no lookup, so it is set at once; a name has to wait for ResolveFixups.
        if (type == TValueType::vaNil)
            prop.setObject(target, nullptr);
        else
            ReadReference(component, target, prop, type, reportedPath);
        return;
    case TPropKind::Method:
        if (type == TValueType::vaNil)
            prop.setMethod(target, TMethod{});
        else
            ReadReference(component, target, prop, type, reportedPath);
        return;
    }
    InvalidValue();
}

// A component or method named by a stored identifier, bound once the whole
// description has been read.
void TReader::ReadReference(TComponent& component, TObject& target, const TPropInfo& prop, TValueType type,
                            std::string_view reportedPath)
{
    if (type != TValueType::vaIdent)
        InvalidValue();
    // The target is kept as a plain pointer and has to stay alive until ResolveFixups;
    // DropFixupsInto removes the entries of collection items that are about to go.
    m_fixups.push_back({&component, std::string(reportedPath), &target, &prop, m_in.ReadIdent(type)});
}

void TReader::ReadCollection(TComponent& component, TObject& object, std::string_view reportedPath)
{
    TDepth nested(m_depth);
    auto& collection = static_cast<TCollection&>(object);
    // Must come before Clear, because it recognises the entries by comparing them with the items
    // still in the collection.
    DropFixupsInto(collection);
    // The stored items replace the old ones: three existing items and two stored ones leave two.
    collection.Clear();
    while (!m_in.EndOfList()) {
        m_in.ReadItemStart(); // items are read in stored order, whatever order they give
        TCollectionItem& item = collection.Add();
        while (!m_in.EndOfList())
            ApplyProperty(component, item, m_in.ReadShortStringView(), reportedPath);
        m_in.ReadListEnd();
    }
    m_in.ReadListEnd();
}

// The items of a collection stored again go before their references are resolved.
void TReader::DropFixupsInto(const TCollection& collection)
{
    std::erase_if(m_fixups, [&](const TFixup& fixup) {
        for (int i = 0; i < collection.Count(); ++i)
            if (fixup.target == &collection.Items(i))
                return true;
        return false;
    });
}

void TReader::ResolveFixups()
{
    // The saved component and path let a failure at this late stage still name the property that
    // stored the reference.
    for (const TFixup& fixup : m_fixups)
        WithPropertyContext(*fixup.component, fixup.path, [&] { ResolveFixup(fixup); });
    m_fixups.clear();
}

void TReader::ResolveFixup(const TFixup& fixup)
{
    if (fixup.prop->kind == TPropKind::Method) {
        const TMethodInfo* method = m_root->ClassType().FindMethod(fixup.name);
        if (!method)
            throw EReadError(Format(ClassesTexts::MethodNotFound, {fixup.name}));
        // The code is looked up in the root's class and bound to the root, so an event of any
        // child calls a method of the root.
        fixup.prop->setMethod(*fixup.target, TMethod{m_root, method->code});
        return;
    }
    // FindComponent is asked of the root, so the root's own name is compared separately.
    TComponent* referenced = SameText(fixup.name, m_root->Name()) ? m_root : m_root->FindComponent(fixup.name);
    if (!referenced)
        throw EReadError(Format(ClassesTexts::UnresolvedReference, {fixup.name}));
    // The setter built by ComponentProperty casts without a check and depends on this test.
    if (!referenced->InheritsFrom(*fixup.prop->classInfo))
        InvalidValue();
    fixup.prop->setObject(*fixup.target, referenced);
}

bool InitInheritedComponent(TComponent& instance, const TClassInfo& rootAncestor)
{
    std::vector<const TClassInfo*> chain;
    // Inserting at the front puts ancestors first. With TMain derived from TBase and TBase from
    // rootAncestor, the order is TBase, TMain, so the objects TMain's description inherits already
    // exist. rootAncestor itself is left out.
    for (const TClassInfo* cls = &instance.ClassType(); cls && cls != &rootAncestor; cls = cls->parent)
        chain.insert(chain.begin(), cls);
    bool found = false;
    for (const TClassInfo* cls : chain) {
        auto resource = FindResource(UpperCase(cls->name));
        // A class without a resource is skipped; if none has one, the result is false and the
        // instance is untouched.
        if (!resource)
            continue;
        // Each description gets a reader of its own, so a failure undoes only what that one
        // created, not the children made for ancestor classes.
        TReader reader(*resource);
        reader.ReadRootComponent(instance);
        found = true;
    }
    return found;
}
