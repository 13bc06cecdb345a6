/*
 * Turns failure codes into text and exceptions. A code is looked up in a fixed table and otherwise
 * formatted as hex; an object's own description, when it has one, takes precedence over both.
 * OleCheck passes failures to OleError, which throws with the table or hex text.
 */
#include "com/ComErrors.h"

#include "com/ComPtr.h"
#include "com/ErrorDescription.h"

#include <cstdio>

namespace {
struct TErrorText {
    HRESULT code;
    const char* text;
};

// The system's messages, without their closing full stop.
constexpr TErrorText KnownErrors[] = {
    {S_OK, "The operation completed successfully"},
    {S_FALSE, "Incorrect function"},
    {E_NOTIMPL, "Not implemented"},
    {E_NOINTERFACE, "No such interface supported"},
    {E_POINTER, "Invalid pointer"},
    {E_FAIL, "Unspecified error"},
    {E_UNEXPECTED, "Catastrophic failure"},
    {E_OUTOFMEMORY, "Not enough storage is available to complete this operation"},
    {E_INVALIDARG, "The parameter is incorrect"},
    {CO_E_NOTINITIALIZED, "CoInitialize has not been called"},
    {REGDB_E_CLASSNOTREG, "Class not registered"},
    {CLASS_E_NOAGGREGATION, "Class does not support aggregation (or class object is remote)"},
    {CLASS_E_CLASSNOTAVAILABLE, "ClassFactory cannot supply requested class"},
    {CONNECT_E_NOCONNECTION, "There is no connection for this connection ID"},
    {CONNECT_E_ADVISELIMIT, "This implementation's limit for advisory connections has been reached"},
    {CONNECT_E_CANNOTCONNECT, "Connection attempt failed"},
};

std::string UnknownErrorText(HRESULT hr)
{
    // The longest result is 18 characters plus the terminator: 0x80070005 gives "OLE error
    // 80070005".
    char text[24];
    std::snprintf(text, sizeof text, "OLE error %.8X", static_cast<unsigned>(hr));
    return text;
}
} // namespace

std::string ComErrorText(HRESULT hr)
{
    for (const auto& known : KnownErrors)
        if (known.code == hr) return known.text;
    return UnknownErrorText(hr);
}

std::string ComObjectErrorText(IUnknown* object, HRESULT hr)
{
    TComPtr<IErrorDescription> source;
    std::string description;
    // Compared with S_OK because S_FALSE also counts as success, yet means the last call did not
    // fail. A null object falls through to the general text.
    if (object && SUCCEEDED(object->QueryInterface(IErrorDescription::InterfaceId, source.PutVoid()))
        && source->GetLastErrorDescription(description) == S_OK && !description.empty())
        return description;
    return ComErrorText(hr);
}

void OleError(HRESULT hr, const void* raiseAddress)
{
    throw EOleSysError(ComErrorText(hr), hr, raiseAddress);
}

void OleCheck(HRESULT hr, const void* raiseAddress)
{
    // S_FALSE passes without a throw. The address is handed on because OleError's default would
    // otherwise be evaluated here, not at OleCheck's caller.
    if (FAILED(hr)) OleError(hr, raiseAddress);
}
