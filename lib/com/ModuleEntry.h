#pragma once
// The contract between the COM layer and a provider module (a shared library
// named in the registration file). A module exports these with C linkage.
#include "com/Guid.h"
#include "com/HResult.h"

#include <cstdint>

// Objects of one class a module has made and destroyed, for release audits.
struct TComObjectCounts {
    uint32_t created = 0;
    uint32_t destroyed = 0;
};

extern "C" {
// Hands out the class object (normally an IClassFactory) for `clsid`.
HRESULT DbfGetClassObject(const CLSID& clsid, const IID& iid, void** out);
// Optional: the counts for one of the module's classes.
HRESULT DbfGetObjectCounts(const CLSID& clsid, TComObjectCounts* counts);
}

using TGetClassObjectEntry = HRESULT (*)(const CLSID&, const IID&, void**);
using TGetObjectCountsEntry = HRESULT (*)(const CLSID&, TComObjectCounts*);

inline constexpr const char* GetClassObjectEntryName = "DbfGetClassObject";
inline constexpr const char* GetObjectCountsEntryName = "DbfGetObjectCounts";
