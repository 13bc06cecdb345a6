#pragma once
// From failure codes to messages and exceptions.
#include "com/HResult.h"
#include "rtl/Exception.h"

#include <string>

struct IUnknown;

// The system's text for the codes this layer knows, "OLE error %.8X" otherwise.
std::string ComErrorText(HRESULT hr);

// The object's own account of its last failure when it gives one, else ComErrorText.
std::string ComObjectErrorText(IUnknown* object, HRESULT hr);

[[noreturn]] void OleError(HRESULT hr, const void* raiseAddress = CallerAddress());
// Raises EOleSysError when hr is a failure.
void OleCheck(HRESULT hr, const void* raiseAddress = CallerAddress());
