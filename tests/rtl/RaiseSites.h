#pragma once
// Functions that raise, kept out of line so that a raise address can be
// checked against the function it came from.
#include <cstdint>
#include <string>

[[noreturn]] void RaiseComponentError(const std::string& message);
[[noreturn]] void RaiseInt(int value);

const void* CodeAddress(void (*function)(const std::string&));
const void* CodeAddress(void (*function)(int));

// Offset from the containing module's load address, found independently of
// the code under test.
uint32_t ModuleOffset(const void* address);

// True when the address lies a little after the function's entry, as a raise
// site inside it does.
bool LiesInside(uint32_t offset, const void* function);
