#pragma once
// Implementation base for COM objects: reference counting and interface
// queries over the interfaces listed, each of which derives from IUnknown.
// Header only, so provider modules carry no state of the host's COM layer.
#include "com/Unknown.h"

#include <atomic>

template <class FirstInterface, class... OtherInterfaces>
class TComObject : public FirstInterface, public OtherInterfaces... {
public:
    TComObject() = default;
    TComObject(const TComObject&) = delete;
    TComObject& operator=(const TComObject&) = delete;

    HRESULT QueryInterface(const IID& iid, void** out) override
    {
        if (!out) return E_POINTER;
        *out = FindInterface(iid);
        if (!*out) return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    uint32_t AddRef() override { return ++m_refCount; }
    uint32_t Release() override
    {
        uint32_t remaining = --m_refCount;
        if (remaining == 0) delete this;
        return remaining;
    }

    // The object's identity: the same pointer whatever interface is asked.
    IUnknown* Identity() { return static_cast<FirstInterface*>(this); }

protected:
    virtual ~TComObject() = default;

    // Hook for objects that hand out interfaces they do not inherit.
    virtual void* FindOtherInterface(const IID&) { return nullptr; }

private:
    void* FindInterface(const IID& iid)
    {
        if (iid == IUnknown::InterfaceId) return Identity();
        void* found = Match<FirstInterface>(iid);
        ((found = found ? found : Match<OtherInterfaces>(iid)), ...);
        return found ? found : FindOtherInterface(iid);
    }

    template <class I>
    void* Match(const IID& iid)
    {
        return iid == I::InterfaceId ? static_cast<I*>(this) : nullptr;
    }

    std::atomic<uint32_t> m_refCount{1};
};
