#pragma once
// Creating objects of registered classes. Needs CoInitialize on the calling
// thread; a class without a registration entry, or whose module cannot be
// loaded, gives REGDB_E_CLASSNOTREG.
#include "com/Guid.h"
#include "com/HResult.h"
#include "com/ModuleEntry.h"

#include <cstdint>

struct IUnknown;

// Server contexts. Provider modules are in-process servers, so a request
// that does not include CLSCTX_INPROC_SERVER finds no class.
inline constexpr uint32_t CLSCTX_INPROC_SERVER = 0x1;
inline constexpr uint32_t CLSCTX_INPROC_HANDLER = 0x2;
inline constexpr uint32_t CLSCTX_LOCAL_SERVER = 0x4;
inline constexpr uint32_t CLSCTX_REMOTE_SERVER = 0x10;

HRESULT CoGetClassObject(const CLSID& clsid, uint32_t clsctx, const IID& iid, void** out);
HRESULT CoCreateInstance(const CLSID& clsid, IUnknown* outer, uint32_t clsctx, const IID& iid, void** out);

// For release audits: objects of `clsid` its module has made and destroyed so
// far. E_NOTIMPL when the module keeps no counts.
HRESULT ComObjectCounts(const CLSID& clsid, TComObjectCounts* counts);
