// The module's exports: the class objects of ADO's Connection and Command
// classes, and their object counts.
#include "Command.h"
#include "Connection.h"
#include "com/ClassFactory.h"
#include "com/ModuleEntry.h"

namespace {
TClassFactory<TConnectionObject> s_connectionFactory;
TClassFactory<TCommandObject> s_commandFactory;

// Null stands for a class id that is not served here; DbfGetClassObject turns it into
// CLASS_E_CLASSNOTAVAILABLE.
IClassFactory* FactoryFor(const CLSID& clsid)
{
    if (clsid == CLSID_ADOConnection) return &s_connectionFactory;
    if (clsid == CLSID_ADOCommand) return &s_commandFactory;
    return nullptr;
}

// Must know the same class ids as FactoryFor, or DbfGetObjectCounts would refuse a class whose
// objects can be created.
TClassCounter* CounterFor(const CLSID& clsid)
{
    if (clsid == CLSID_ADOConnection) return &ConnectionCounter();
    if (clsid == CLSID_ADOCommand) return &CommandCounter();
    return nullptr;
}
} // namespace

extern "C" [[gnu::visibility("default")]] HRESULT DbfGetClassObject(const CLSID& clsid, const IID& iid, void** out)
{
    if (!out) return E_POINTER;
    *out = nullptr;
    // The caller's pointer is already null here, so an unknown class leaves it null beside the
    // error code. The factories are statics of this module, shared by the requests for their
    // class.
    IClassFactory* factory = FactoryFor(clsid);
    if (!factory) return CLASS_E_CLASSNOTAVAILABLE;
    return factory->QueryInterface(iid, out);
}

extern "C" [[gnu::visibility("default")]] HRESULT DbfGetObjectCounts(const CLSID& clsid, TComObjectCounts* counts)
{
    if (!counts) return E_POINTER;
    TClassCounter* counter = CounterFor(clsid);
    if (!counter) return CLASS_E_CLASSNOTAVAILABLE;
    *counts = counter->Snapshot();
    return S_OK;
}
