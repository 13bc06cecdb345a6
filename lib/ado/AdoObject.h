#pragma once
// Creating ADO objects through COM and turning their failures into exceptions.
#include "com/ComPtr.h"
#include "com/ComTexts.h"
#include "com/IntfCastError.h"

#include <string>

// Creates an object of an ADO class as an in-process or local server. A class
// that is not registered raises Exception(ADOCreateError); any other failure
// EOleSysError with the code.
TComPtr<IUnknown> CreateADOObject(const CLSID& clsid);

// The object's interface I, or EIntfCastError "Interface not supported".
template <class I>
TComPtr<I> ADOInterface(const TComPtr<IUnknown>& object)
{
    TComPtr<I> result;
    if (FAILED(object.As(result))) throw EIntfCastError(std::string(ComTexts::InterfaceNotSupported));
    return result;
}

// Raises EOleSysError with the object's own account of the failure.
void CheckADOCall(IUnknown* object, HRESULT hr);
