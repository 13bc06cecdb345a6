/*
 * Captures raise addresses and builds the exception objects that carry them.
 */
#include "rtl/Exception.h"

#include <utility>

const void* CallerAddress()
{
    // Level 0 is this function's own return address, inside its caller; inlined, it would name a
    // frame further out.
    return __builtin_return_address(0);
}

Exception::Exception(std::string message, const void* raiseAddress)
    : m_message(std::move(message))
    , m_raiseAddress(raiseAddress)
{
}

Exception::~Exception() = default;

EOleSysError::EOleSysError(std::string message, int32_t errorCode, const void* raiseAddress)
    : EOleError(std::move(message), raiseAddress)
    , m_errorCode(errorCode)
{
}
