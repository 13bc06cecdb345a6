/*
 * Builds the failure messages, turning raise addresses into module offsets.
 */
#include "rtl/FailureTexts.h"

#include "rtl/Format.h"
#include "rtl/IntToHex.h"
#include "rtl/ModuleAddress.h"
#include "rtl/RtlTexts.h"

#include <cstdint>

namespace {

// Offsets are 32 bits wide, so eight digits always suffice and the replacement keeps the
// template's length.
constexpr size_t OffsetDigits = 8;

// Unlike WithRunningFullStop, this adds a full stop after "!" too.
const char* StartupFullStop(const std::string& message)
{
    return !message.empty() && message.back() != '.' ? "." : "";
}

} // namespace

std::string StartupFailureText(const TRaisedInfo& raised)
{
    const TModuleAddress where = LocateAddress(raised.address);
    return Format(SStartupFailurePattern, {raised.className, where.moduleName, IntToHex(where.offset, OffsetDigits),
                                           raised.message, StartupFullStop(raised.message)});
}

std::string RuntimeErrorText(int errorNumber, const void* address)
{
    std::string text = SRuntimeErrorTemplate;
    const size_t lastNumberDigit = text.find("     ") + 3; // the fourth of the five blanks

    // Error numbers are bytes; only three digits fit, written from the right.
    unsigned number = static_cast<unsigned>(errorNumber) & 0xFFu;
    // For 217 the digits 7, 1, 2 go to positions 16, 15, 14; a 5 fills only position 16. The loop
    // tests at its end so that 0 still writes a digit.
    size_t at = lastNumberDigit;
    do {
        text[at--] = char('0' + number % 10);
        number /= 10;
    } while (number != 0);

    // The offset goes over the template's closing zeros.
    text.replace(text.size() - OffsetDigits, OffsetDigits, IntToHex(LocateAddress(address).offset, OffsetDigits));
    return text;
}

std::string WithRunningFullStop(std::string message)
{
    // Compared unsigned, so a message ending in a non-ASCII UTF-8 byte also gets its full stop.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > static_cast<unsigned char>('.'))
        message += '.';
    return message;
}
