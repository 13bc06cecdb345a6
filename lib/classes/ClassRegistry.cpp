/*
 * Keeps the list of classes that can be found by name, in order of registration.
 */
#include "classes/ClassRegistry.h"

#include "classes/ClassInfo.h"
#include "rtl/TextCase.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<const TClassInfo*>& Registered()
{
    // Created on the first call, so registering works however early in start-up it happens.
    static std::vector<const TClassInfo*> classes;
    return classes;
}

} // namespace

void RegisterClass(const TClassInfo& cls)
{
    // The first class registered under a name stays; a later one is ignored without an error.
    if (!GetClass(cls.name))
        Registered().push_back(&cls);
}

void RegisterClasses(std::span<const TClassInfo* const> classes)
{
    for (const TClassInfo* cls : classes)
        RegisterClass(*cls);
}

void UnRegisterClass(const TClassInfo& cls)
{
    auto& classes = Registered();
    // Matches by address, so a different class with the same name stays registered.
    classes.erase(std::remove(classes.begin(), classes.end(), &cls), classes.end());
}

const TClassInfo* GetClass(std::string_view name)
{
    for (const TClassInfo* cls : Registered())
        if (SameText(cls->name, name))
            return cls;
    return nullptr;
}
