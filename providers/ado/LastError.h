/*
 * Keeps the text of the latest failure: Succeed and Fail both replace it and return the code to
 * pass on, and Describe answers S_FALSE while the text is empty.
 */
#pragma once
// What an object remembers of its last call, for IErrorDescription.
#include "com/HResult.h"

#include <string>
#include <string_view>

class TLastError {
public:
    HRESULT Succeed()
    {
        m_description.clear();
        return S_OK;
    }
    HRESULT Fail(HRESULT code, std::string_view description)
    {
        m_description = description;
        return code;
    }
    HRESULT Describe(std::string& description) const
    {
        description = m_description;
        return m_description.empty() ? S_FALSE : S_OK;
    }

private:
    std::string m_description;
};
