/*
 * Looks up class information by walking from a class through its parents. One template serves
 * properties, fields and methods, with a member pointer choosing the table.
 */
#include "classes/ClassInfo.h"

#include "rtl/TextCase.h"

namespace {

// The class itself is searched first, so its entry hides one of the same name in an ancestor. Null
// means no class in the chain has the name.
template <class Entry>
const Entry* FindByName(const TClassInfo* cls, std::span<const Entry> TClassInfo::*table, std::string_view name)
{
    for (; cls; cls = cls->parent)
        for (const Entry& entry : cls->*table)
            if (SameText(entry.name, name))
                return &entry;
    return nullptr;
}

} // namespace

bool TClassInfo::InheritsFrom(const TClassInfo& ancestor) const
{
    // Compares addresses, not names, and counts a class as inheriting from itself.
    for (const TClassInfo* cls = this; cls; cls = cls->parent)
        if (cls == &ancestor)
            return true;
    return false;
}

const TPropInfo* TClassInfo::FindProperty(std::string_view propName) const
{
    return FindByName(this, &TClassInfo::properties, propName);
}

const TFieldInfo* TClassInfo::FindField(std::string_view fieldName) const
{
    return FindByName(this, &TClassInfo::fields, fieldName);
}

const TMethodInfo* TClassInfo::FindMethod(std::string_view methodName) const
{
    return FindByName(this, &TClassInfo::methods, methodName);
}
