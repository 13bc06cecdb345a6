/*
 * Class creation runs in two stages: a class identifier is resolved through its registration to a
 * loaded module, then that module's entry point supplies the class object. CoCreateInstance goes
 * through CoGetClassObject for a factory, so it inherits the thread and context checks made there.
 */
#include "com/ClassCreation.h"

#include "com/ClassFactory.h"
#include "com/ComPtr.h"
#include "com/ComThread.h"
#include "com/ProviderModule.h"
#include "com/RegistrationFile.h"

namespace {
const TProviderModule* ModuleFor(const CLSID& clsid)
{
    auto file = RegisteredModule(clsid);
    return file ? LoadProviderModule(*file) : nullptr;
}
} // namespace

HRESULT CoGetClassObject(const CLSID& clsid, uint32_t clsctx, const IID& iid, void** out)
{
    if (!out) return E_POINTER;
    *out = nullptr;
    if (!IsComInitializedOnThisThread()) return CO_E_NOTINITIALIZED;
    // A bit test, so extra contexts do no harm: 0x5 passes, 0x4 alone is refused.
    if (!(clsctx & CLSCTX_INPROC_SERVER)) return REGDB_E_CLASSNOTREG;
    const TProviderModule* module = ModuleFor(clsid);
    if (!module) return REGDB_E_CLASSNOTREG;
    return module->getClassObject(clsid, iid, out);
}

HRESULT CoCreateInstance(const CLSID& clsid, IUnknown* outer, uint32_t clsctx, const IID& iid, void** out)
{
    if (!out) return E_POINTER;
    *out = nullptr;
    TComPtr<IClassFactory> factory;
    HRESULT hr = CoGetClassObject(clsid, clsctx, IClassFactory::InterfaceId, factory.PutVoid());
    if (FAILED(hr)) return hr;
    return factory->CreateInstance(outer, iid, out);
}

HRESULT ComObjectCounts(const CLSID& clsid, TComObjectCounts* counts)
{
    if (!counts) return E_POINTER;
    // Unlike CoGetClassObject, this does not require COM to be initialised on the thread.
    const TProviderModule* module = ModuleFor(clsid);
    if (!module) return REGDB_E_CLASSNOTREG;
    if (!module->getObjectCounts) return E_NOTIMPL;
    return module->getObjectCounts(clsid, counts);
}
