#pragma once
// Lets an object explain its last failed call in its own words, the way COM
// error objects do, without any state shared between host and module.
#include "com/Unknown.h"

#include <string>

struct IErrorDescription : IUnknown {
    static constexpr IID InterfaceId = MakeGUID("{AF690959-CA70-483B-9010-8F4E3F7E70BB}");

    // S_FALSE and an empty text when the last call did not fail.
    virtual HRESULT GetLastErrorDescription(std::string& description) = 0;
};
