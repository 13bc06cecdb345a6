#pragma once
// The classes of the test provider module, shared by module and tests.
#include "com/Unknown.h"

// Served by the module.
inline constexpr CLSID CLSID_TestObject = MakeGUID("{2F067AF7-B48A-4408-90C7-CD7AF0D6B9F4}");
// Registered to the module, which does not serve it.
inline constexpr CLSID CLSID_TestUnserved = MakeGUID("{BFC432AB-539C-410F-ABF1-53E48E40BDC0}");

struct ITestObject : IUnknown {
    static constexpr IID InterfaceId = MakeGUID("{730AD610-CB2D-4110-A546-C8CBD32F56FC}");
    virtual int Value() = 0;
    // Raises Ping on every advised sink.
    virtual void FirePing() = 0;
};

struct ITestEvents : IUnknown {
    static constexpr IID InterfaceId = MakeGUID("{6A0D9D38-61C4-4D1B-9F2E-0C5B1E7A3D21}");
    virtual void Ping() = 0;
};

// The test object's connection point takes at most this many sinks.
inline constexpr size_t TestObjectMaxSinks = 2;
