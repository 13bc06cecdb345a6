/*
 * Implements the root class, whose class queries go through the virtual ClassType and so answer
 * for the most derived override.
 */
#include "classes/Object.h"

#include "classes/ClassInfo.h"

constinit const TClassInfo TObject::Class{.name = "TObject"};

TObject::~TObject() = default;

const TClassInfo& TObject::ClassType() const
{
    return Class;
}

std::string_view TObject::ClassName() const
{
    return ClassType().name;
}

bool TObject::InheritsFrom(const TClassInfo& other) const
{
    return ClassType().InheritsFrom(other);
}

void Free(TObject* object)
{
    if (!object)
        return;
    // Must precede delete: once destructors run, overrides in derived classes are no longer
    // reached.
    object->BeforeDestruction();
    delete object;
}
