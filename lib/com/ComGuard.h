#pragma once
// Exceptions never cross a COM boundary: a call's body runs under this guard
// and a throw becomes a failure code.
#include "com/HResult.h"

#include <new>

template <class Body>
HRESULT ComGuard(Body body) noexcept
{
    try {
        return body();
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (...) {
        return E_UNEXPECTED;
    }
}
