/*
 * Expands a pattern in one pass; inserted arguments are not scanned for markers again.
 */
#include "rtl/Format.h"

std::string Format(std::string_view pattern, std::initializer_list<std::string_view> args)
{
    std::string out;
    out.reserve(pattern.size());
    auto nextArg = args.begin();
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        const char marker = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        // A "%" before any other character, or at the end, is copied as it stands. Surplus
        // arguments are ignored.
        if (c != '%' || (marker != 's' && marker != 'd' && marker != '%')) {
            out += c;
            continue;
        }
        ++i;
        if (marker == '%')
            out += '%';
        else if (nextArg != args.end())
            out += *nextArg++;
    }
    return out;
}
