/*
 * Checks how Format fills its markers: %s and %d take the arguments in order, a missing argument
 * reads as empty, a surplus one is ignored, %% gives one percent sign and an unknown marker stays
 * as written.
 */
#include "rtl/Format.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct TFormatCase {
    const char* pattern;
    std::vector<std::string_view> args;
    const char* expected;
};

// The braced lists have their length fixed in the source, so each count needs its own call. More
// than three arguments would lose the rest.
std::string FormatWith(const char* pattern, const std::vector<std::string_view>& args)
{
    switch (args.size()) {
    case 0: return Format(pattern, {});
    case 1: return Format(pattern, {args[0]});
    case 2: return Format(pattern, {args[0], args[1]});
    default: return Format(pattern, {args[0], args[1], args[2]});
    }
}

TEST(Format, FillsArgumentsInOrder)
{
    const TFormatCase cases[] = {
        {"Error reading %s%s%s: %s", {"Form1", ".", "Left"}, "Error reading Form1.Left: "},
        {"%s is %d", {"x", "5"}, "x is 5"},
        {"100%%", {}, "100%"},
        {"%%s", {"unused"}, "%s"},
        {"%s-%s", {"a"}, "a-"},
        {"no markers", {"extra"}, "no markers"},
        {"%x and %", {"a"}, "%x and %"},
        {"", {"a"}, ""},
        {"%s%s%s", {"", "b", ""}, "b"},
    };
    for (const TFormatCase& c : cases)
        EXPECT_EQ(FormatWith(c.pattern, c.args), c.expected) << "pattern \"" << c.pattern << "\"";
}

} // namespace
