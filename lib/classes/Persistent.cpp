#include "classes/Persistent.h"

#include "classes/ClassInfo.h"

constinit const TClassInfo TPersistent::Class{.name = "TPersistent", .parent = &TObject::Class, .instanceSize = sizeof(TPersistent)};

const TClassInfo& TPersistent::ClassType() const
{
    return Class;
}
