#pragma once
// Functions that raise, kept out of line so that a raise address can be
// checked against the function it came from.
#include <cstdint>
#include <exception>
#include <string>

[[noreturn]] void RaiseComponentError(const std::string& message);
[[noreturn]] void RaiseInt(int value);

const void* CodeAddress(void (*function)(const std::string&));
const void* CodeAddress(void (*function)(int));

// What raise() raised; nullptr when it returned.
template <class F>
std::exception_ptr Caught(F raise)
{
    try {
        raise();
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

// Offset from the containing module's load address, found independently of
// the code under test.
uint32_t ModuleOffset(const void* address);

// True when the address lies a little after the function's entry, as a raise
// site inside it does.
bool LiesInside(uint32_t offset, const void* function);
