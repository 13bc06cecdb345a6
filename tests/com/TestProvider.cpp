// A provider module for the loader tests: one class with a connection point.
#include "TestProviderInterfaces.h"
#include "com/ClassFactory.h"
#include "com/ComObject.h"
#include "com/ConnectionPoint.h"
#include "com/ModuleEntry.h"

namespace {
// Shared by all test objects of the module; created minus destroyed gives the number still alive.
TComObjectCounts s_counts;

class TTestObject final : public TComObject<ITestObject, IConnectionPointContainer> {
public:
    TTestObject() { ++s_counts.created; }
    ~TTestObject() override { ++s_counts.destroyed; }

    int Value() override { return 42; }
    void FirePing() override { m_events.ForEachSink([](ITestEvents& sink) { sink.Ping(); }); }

    HRESULT FindConnectionPoint(const IID& iid, IConnectionPoint** out) override
    {
        return m_events.Find(iid, out);
    }

private:
    // Gets the object as its container and the limit of two sinks, so a third Advise is refused.
    TConnectionPoint<ITestEvents> m_events{*this, TestObjectMaxSinks};
};

TClassFactory<TTestObject> s_factory;
} // namespace

extern "C" [[gnu::visibility("default")]] HRESULT DbfGetClassObject(const CLSID& clsid, const IID& iid, void** out)
{
    // The null check must come before the write below it. Clearing the result next means that a
    // refused class leaves the caller with null, not a stale pointer.
    if (!out) return E_POINTER;
    *out = nullptr;
    // The path taken for CLSID_TestUnserved, whose registration leads here.
    if (clsid != CLSID_TestObject) return CLASS_E_CLASSNOTAVAILABLE;
    return s_factory.QueryInterface(iid, out);
}

extern "C" [[gnu::visibility("default")]] HRESULT DbfGetObjectCounts(const CLSID& clsid, TComObjectCounts* counts)
{
    // On either refusal the caller's counts are left untouched.
    if (!counts) return E_POINTER;
    if (clsid != CLSID_TestObject) return CLASS_E_CLASSNOTAVAILABLE;
    *counts = s_counts;
    return S_OK;
}
