/*
 * Raises from functions whose addresses are known and turns addresses into module offsets through
 * dladdr, so that a recorded raise site can be matched to its function.
 */
#include "RaiseSites.h"

#include "rtl/Exception.h"
#include "rtl/RaisedObject.h"

#include <dlfcn.h>

void RaiseComponentError(const std::string& message)
{
    throw EComponentError(message);
}

void RaiseInt(int value)
{
    RaiseObject(value);
}

const void* CodeAddress(void (*function)(const std::string&))
{
    return reinterpret_cast<const void*>(function);
}

const void* CodeAddress(void (*function)(int))
{
    return reinterpret_cast<const void*>(function);
}

uint32_t ModuleOffset(const void* address)
{
    Dl_info info{};
    if (!dladdr(address, &info))
        return 0;
    return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(address) - reinterpret_cast<uintptr_t>(info.dli_fbase));
}

bool LiesInside(uint32_t offset, const void* function)
{
    const uint32_t entry = ModuleOffset(function);
    // With the entry at 0x1000, offsets 0x1001 to 0x11FF pass; the entry itself does not.
    return offset > entry && offset - entry < 512;
}
