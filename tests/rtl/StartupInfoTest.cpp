/*
 * Checks the show state taken from STARTUP_SHOW_WINDOW: first the parser on its own, then the path
 * from the environment through RecordStartupInfo to StartupShowState. The state is a recorded
 * copy, so a change of the variable counts only after recording again.
 */
#include "rtl/StartupInfo.h"

#include "rtl/SystemUnit.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

struct TShowWindowCase {
    const char* value;
    std::optional<int> expected;
};

// The upper limit is 65535. Much longer digit strings are included because they must be refused as
// well and not wrap round into the range.
TEST(StartupInfo, ParseShowWindowAcceptsOnlyWholeDecimalNumbersInRange)
{
    const TShowWindowCase cases[] = {
        {nullptr, std::nullopt},
        {"3", 3},
        {"7", 7},
        {"0", 0},
        {"007", 7},
        {"65535", 65535},
        {"65536", std::nullopt},
        {"99999999999", std::nullopt},
        {"99999999999999999999999999", std::nullopt},
        {"x", std::nullopt},
        {"", std::nullopt},
        {" 3", std::nullopt},
        {"3 ", std::nullopt},
        {"+3", std::nullopt},
        {"-1", std::nullopt},
        {"3x", std::nullopt},
        {"0x3", std::nullopt},
    };
    for (const TShowWindowCase& c : cases)
        EXPECT_EQ(ParseShowWindow(c.value), c.expected) << "value " << (c.value ? c.value : "(absent)");
}

class StartupShowStateTest : public ::testing::Test {
protected:
    // Removing the variable is not enough: the recorded value would stay and reach later tests, so
    // it is recorded again.
    void TearDown() override
    {
        unsetenv("STARTUP_SHOW_WINDOW");
        RecordStartupInfo();
    }
};

TEST_F(StartupShowStateTest, TheSystemUnitRecordsTheEnvironment)
{
    setenv("STARTUP_SHOW_WINDOW", "3", 1);
    SystemUnit.initialization();
    EXPECT_EQ(StartupShowState(), 3);

    setenv("STARTUP_SHOW_WINDOW", "7", 1);
    EXPECT_EQ(StartupShowState(), 3) << "recorded once, not read on every call";
    RecordStartupInfo();
    EXPECT_EQ(StartupShowState(), 7);
}

TEST_F(StartupShowStateTest, NoValidValueGivesShowDefault)
{
    for (const char* value : {"", "x", " 3", "99999999999"}) {
        setenv("STARTUP_SHOW_WINDOW", value, 1);
        RecordStartupInfo();
        EXPECT_EQ(StartupShowState(), 10) << "value \"" << value << "\"";
    }
    // The loop leaves its last value set, so it has to go before absence can be tested.
    unsetenv("STARTUP_SHOW_WINDOW");
    RecordStartupInfo();
    EXPECT_EQ(StartupShowState(), 10) << "absent";
}

} // namespace
