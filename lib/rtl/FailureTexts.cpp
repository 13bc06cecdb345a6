#include "rtl/FailureTexts.h"

#include "rtl/Format.h"
#include "rtl/ModuleAddress.h"
#include "rtl/RtlTexts.h"

#include <cstdint>

namespace {

constexpr char HexDigits[] = "0123456789ABCDEF";

std::string Hex8(uint32_t value)
{
    std::string digits(8, '0');
    for (size_t i = digits.size(); i-- > 0; value >>= 4)
        digits[i] = HexDigits[value & 0xF];
    return digits;
}

const char* StartupFullStop(const std::string& message)
{
    return !message.empty() && message.back() != '.' ? "." : "";
}

} // namespace

std::string StartupFailureText(const TRaisedInfo& raised)
{
    const TModuleAddress where = LocateAddress(raised.address);
    return Format(SStartupFailurePattern,
        {raised.className, where.moduleName, Hex8(where.offset), raised.message, StartupFullStop(raised.message)});
}

std::string RuntimeErrorText(int errorNumber, const void* address)
{
    std::string text = SRuntimeErrorTemplate;
    const size_t lastNumberDigit = text.find("     ") + 3; // the fourth of the five blanks
    const size_t lastHexDigit = text.size() - 1;

    // Error numbers are bytes; only three digits fit, written from the right.
    unsigned number = static_cast<unsigned>(errorNumber) & 0xFFu;
    size_t at = lastNumberDigit;
    do {
        text[at--] = char('0' + number % 10);
        number /= 10;
    } while (number != 0);

    text.replace(lastHexDigit - 7, 8, Hex8(LocateAddress(address).offset));
    return text;
}

std::string WithRunningFullStop(std::string message)
{
    if (!message.empty() && static_cast<unsigned char>(message.back()) > static_cast<unsigned char>('.'))
        message += '.';
    return message;
}
