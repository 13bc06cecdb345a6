#pragma once
// A form description written as text inside a test, compiled and added as
// the resource named after its root class for as long as the fixture lives.
#include "classes/FormBinary.h"
#include "classes/Resources.h"
#include "rtl/TextCase.h"

#include <string>
#include <string_view>
#include <vector>

class TFormFixture {
public:
    TFormFixture(std::string_view resourceName, std::string_view text)
        : m_name(UpperCase(resourceName)), m_data(ConvertFormTextToBinary(text))
    {
        AddResource({m_name.c_str(), m_data.data(), m_data.size()});
    }
    ~TFormFixture() { RemoveResource(m_name); }
    TFormFixture(const TFormFixture&) = delete;
    TFormFixture& operator=(const TFormFixture&) = delete;

    const std::vector<uint8_t>& Data() const { return m_data; }

private:
    std::string m_name;
    std::vector<uint8_t> m_data;
};
