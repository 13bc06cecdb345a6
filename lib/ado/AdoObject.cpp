/*
 * Creates ADO objects and turns failed HRESULTs into exceptions.
 */
#include "ado/AdoObject.h"

#include "ado/AdoTexts.h"
#include "com/ClassCreation.h"
#include "com/ComErrors.h"

TComPtr<IUnknown> CreateADOObject(const CLSID& clsid)
{
    TComPtr<IUnknown> object;
    HRESULT hr = CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER, IUnknown::InterfaceId,
                                  object.PutVoid());
    // Tested before OleCheck, which would otherwise report the missing class as a general COM
    // failure.
    if (hr == REGDB_E_CLASSNOTREG) throw Exception(std::string(AdoTexts::ADOCreateError));
    OleCheck(hr);
    return object;
}

void CheckADOCall(IUnknown* object, HRESULT hr)
{
    // Success codes other than S_OK, such as S_FALSE, pass without an exception.
    if (FAILED(hr)) throw EOleSysError(ComObjectErrorText(object, hr), hr);
}
