#pragma once
// Named resources (the compiled form descriptions), found by name without
// regard to case. Resources built into the program are entries in the ELF
// section "dbf_resources", emitted by formc; nothing registers them at
// start-up. Tests can add and remove their own.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

struct TNamedResource {
    const char* name;
    const uint8_t* data;
    size_t size;
};

std::optional<std::span<const uint8_t>> FindResource(std::string_view name);

// The data stays owned by the caller and must outlive the entry.
void AddResource(const TNamedResource& resource);
void RemoveResource(std::string_view name);
