/*
 * Gives TPersistent its class record, linked to TObject as its parent.
 */
#include "classes/Persistent.h"

#include "classes/ClassInfo.h"

constinit const TClassInfo TPersistent::Class{.name = "TPersistent", .parent = &TObject::Class};

const TClassInfo& TPersistent::ClassType() const
{
    return Class;
}
