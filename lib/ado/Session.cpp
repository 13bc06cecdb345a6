/*
 * Holds the default-session pointer, null until the engine unit is initialised, and the session's
 * class information.
 */
#include "ado/Session.h"

#include "classes/ClassInfo.h"

TSession* Session = nullptr;

const TClassInfo TSession::Class{.name = "TSession", .parent = &TComponent::Class};

const TClassInfo& TSession::ClassType() const
{
    return Class;
}
