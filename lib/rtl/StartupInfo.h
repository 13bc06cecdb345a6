#pragma once
// The launcher's window show state, taken from STARTUP_SHOW_WINDOW.
#include <optional>

// A whole decimal number 0..65535 (digits only, no sign, no blanks), else nullopt.
std::optional<int> ParseShowWindow(const char* value);

// Reads the environment once, while the units are initialised.
void RecordStartupInfo();

// The recorded show state; 10 (show default) when the launcher gave none.
int StartupShowState();
