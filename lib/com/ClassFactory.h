#pragma once
// Class factories: what a provider module hands out for each class it serves.
#include "com/ComGuard.h"
#include "com/Unknown.h"

struct IClassFactory : IUnknown {
    static constexpr IID InterfaceId = MakeGUID("{00000001-0000-0000-C000-000000000046}");

    virtual HRESULT CreateInstance(IUnknown* outer, const IID& iid, void** out) = 0;
};

// Factory for a class whose objects start with one reference held by their
// creator (as TComObject does). Lives as long as its module, so it counts nothing.
template <class TObject>
class TClassFactory final : public IClassFactory {
public:
    HRESULT QueryInterface(const IID& iid, void** out) override
    {
        if (!out) return E_POINTER;
        if (iid != IUnknown::InterfaceId && iid != IClassFactory::InterfaceId) {
            *out = nullptr;
            return E_NOINTERFACE;
        }
        *out = static_cast<IClassFactory*>(this);
        return S_OK;
    }
    uint32_t AddRef() override { return 2; }
    uint32_t Release() override { return 1; }

    HRESULT CreateInstance(IUnknown* outer, const IID& iid, void** out) override
    {
        if (!out) return E_POINTER;
        *out = nullptr;
        if (outer) return CLASS_E_NOAGGREGATION;
        return ComGuard([&] {
            TObject* object = new TObject();
            HRESULT hr = object->QueryInterface(iid, out);
            object->Release();
            return hr;
        });
    }
};
