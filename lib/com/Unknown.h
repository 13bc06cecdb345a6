#pragma once
// The root of every COM interface: identity, interface queries and
// reference counting. Objects free themselves when the count reaches zero.
#include "com/Guid.h"
#include "com/HResult.h"

#include <cstdint>

struct IUnknown {
    static constexpr IID InterfaceId = MakeGUID("{00000000-0000-0000-C000-000000000046}");

    // On success *out holds an added reference; on failure it is null.
    virtual HRESULT QueryInterface(const IID& iid, void** out) = 0;
    virtual uint32_t AddRef() = 0;
    virtual uint32_t Release() = 0;

protected:
    // Never deleted through an interface pointer: Release does that.
    ~IUnknown() = default;
};
