/*
 * Reads the initial window state from the environment once and keeps it for later queries.
 */
#include "rtl/StartupInfo.h"

#include <cstdlib>

namespace {

constexpr int ShowDefault = 10;
constexpr int MaxShowWindow = 65535;

// Stays at the default until RecordStartupInfo runs.
int recordedShowState = ShowDefault;

} // namespace

std::optional<int> ParseShowWindow(const char* value)
{
    if (!value || !*value)
        return std::nullopt;
    int number = 0;
    // Digits only: "-1", "+3" and " 5" all give no value.
    for (const char* c = value; *c; ++c) {
        if (*c < '0' || *c > '9')
            return std::nullopt;
        number = number * 10 + (*c - '0');
        // Tested after each digit, so "65535" passes and "65536" does not.
        if (number > MaxShowWindow)
            return std::nullopt; // also keeps the arithmetic from overflowing
    }
    return number;
}

void RecordStartupInfo()
{
    recordedShowState = ParseShowWindow(std::getenv("STARTUP_SHOW_WINDOW")).value_or(ShowDefault);
}

int StartupShowState()
{
    return recordedShowState;
}
