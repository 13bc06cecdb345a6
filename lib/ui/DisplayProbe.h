#pragma once
// Whether the windowing system can be reached at all, asked before Qt is
// started, since Qt ends the process when it finds no display.
#include <string>

bool DisplayAvailable(std::string& why);
