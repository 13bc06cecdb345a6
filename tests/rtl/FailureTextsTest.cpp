/*
 * Checks the texts shown when a program fails: the startup failure with class, module, offset and
 * message, the numbered runtime error, and the full stop added to a running message. Fixed inputs
 * pin the exact wording, while exceptions that are really raised go through Caught and
 * DescribeRaised to show that the printed offset leads back to the raising function.
 */
#include "rtl/FailureTexts.h"

#include "RaiseSites.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <regex>

namespace {

TEST(StartupFailureText, DescribesARealRaisedException)
{
    const std::string text = StartupFailureText(DescribeRaised(Caught([] { RaiseComponentError("Boom"); })));

    // The offset changes from build to build, so it is captured as eight hex digits and then
    // compared with the function's own place in the module.
    const std::regex shape("Exception EComponentError in module test_rtl at ([0-9A-F]{8})\\.\r\nBoom\\.\r\n");
    std::smatch match;
    ASSERT_TRUE(std::regex_match(text, match, shape)) << text;
    const auto offset = static_cast<uint32_t>(std::stoul(match[1].str(), nullptr, 16));
    EXPECT_TRUE(LiesInside(offset, CodeAddress(&RaiseComponentError))) << "offset " << match[1];
}

struct TStartupCase {
    TRaisedInfo raised;
    const char* expected;
};

// The test is for a full stop alone, so "Wow!" becomes "Wow!." here, whereas WithRunningFullStop
// leaves it as it is. A null address prints as offset 00000000 in the executable.
TEST(StartupFailureText, AddsAFullStopUnlessTheMessageIsEmptyOrEndsInOne)
{
    const TStartupCase cases[] = {
        {{"EAbort", "Operation aborted", true, nullptr},
            "Exception EAbort in module test_rtl at 00000000.\r\nOperation aborted.\r\n"},
        {{"Exception", "Done.", true, nullptr}, "Exception Exception in module test_rtl at 00000000.\r\nDone.\r\n"},
        {{"Exception", "Wow!", true, nullptr}, "Exception Exception in module test_rtl at 00000000.\r\nWow!.\r\n"},
        {{"Exception", "gap ", true, nullptr}, "Exception Exception in module test_rtl at 00000000.\r\ngap .\r\n"},
        {{"Exception", "", true, nullptr}, "Exception Exception in module test_rtl at 00000000.\r\n\r\n"},
        {{"int", "", false, nullptr}, "Exception int in module test_rtl at 00000000.\r\n\r\n"},
    };
    for (const TStartupCase& c : cases)
        EXPECT_EQ(StartupFailureText(c.raised), c.expected) << "message \"" << c.raised.message << "\"";
}

// An address a known distance past the executable's load address.
const void* ExecutableAddressAt(uintptr_t offset)
{
    // Building on the load address keeps the expected texts the same wherever the executable is
    // loaded.
    Dl_info info{};
    dladdr(CodeAddress(&RaiseComponentError), &info);
    return static_cast<const char*>(info.dli_fbase) + offset;
}

struct TRuntimeCase {
    int number;
    uintptr_t offset;
    const char* expected;
};

// The number is padded with blanks to three places, so 5 prints as "  5", and the offset with
// zeros to eight upper-case hex digits.
TEST(RuntimeErrorText, WritesNumberAndOffsetIntoTheTemplate)
{
    const TRuntimeCase cases[] = {
        {217, 0x1A2B, "Runtime error 217 at 00001A2B"},
        {217, 0x1FACE, "Runtime error 217 at 0001FACE"},
        {5, 0x10, "Runtime error   5 at 00000010"},
        {42, 0x40, "Runtime error  42 at 00000040"},
        {0, 0x1, "Runtime error   0 at 00000001"},
    };
    for (const TRuntimeCase& c : cases)
        EXPECT_EQ(RuntimeErrorText(c.number, ExecutableAddressAt(c.offset)), c.expected) << "error " << c.number;

    EXPECT_EQ(RuntimeErrorText(217, nullptr), "Runtime error 217 at 00000000");
}

TEST(RuntimeErrorText, ARealRaiseSiteGivesItsModuleOffset)
{
    const std::string text = RuntimeErrorText(217, DescribeRaised(Caught([] { RaiseComponentError("x"); })).address);
    const std::regex shape("Runtime error 217 at ([0-9A-F]{8})");
    std::smatch match;
    ASSERT_TRUE(std::regex_match(text, match, shape)) << text;
    EXPECT_TRUE(LiesInside(static_cast<uint32_t>(std::stoul(match[1].str(), nullptr, 16)), CodeAddress(&RaiseComponentError)));
}

struct TFullStopCase {
    const char* message;
    const char* expected;
};

// The last character is compared with "." (0x2E): "/" is 0x2F and gets a full stop, "-" is 0x2D
// and gets none. The comparison must be unsigned, or the 0xA9 that ends "café" would count as
// negative and get none.
TEST(WithRunningFullStop, AddsAFullStopOnlyAfterCharactersSortingAfterIt)
{
    const TFullStopCase cases[] = {
        {"", ""},
        {"Invalid value", "Invalid value."},
        {"Done.", "Done."},
        {"Wow!", "Wow!"},
        {"trailing ", "trailing "},
        {"a,", "a,"},
        {"a-", "a-"},
        {"(a)", "(a)"},
        {"\"quoted\"", "\"quoted\""},
        {"two lines\r\n", "two lines\r\n"},
        {"path/", "path/."},
        {"Count 5", "Count 5."},
        {"caf\xC3\xA9", "caf\xC3\xA9."}, // a byte above 127 sorts after "." too
    };
    for (const TFullStopCase& c : cases)
        EXPECT_EQ(WithRunningFullStop(c.message), c.expected) << "message \"" << c.message << "\"";
}

} // namespace
