#pragma once
// Which loaded module a code address lies in, for the failure texts.
#include <cstdint>
#include <string>

struct TModuleAddress {
    std::string moduleName; // file name without directory
    uint32_t offset;        // from the module's load address
};

// A null or unknown address gives the executable's name and offset 0.
TModuleAddress LocateAddress(const void* address);
