/*
 * Finds named byte blocks in two places: the array the linker gathers, then a list filled at run
 * time. Both are searched from front to back with SameText, and a hit is returned as a view of the
 * entry's bytes, not a copy.
 */
#include "classes/Resources.h"

#include "rtl/TextCase.h"

#include <algorithm>
#include <vector>

// Bounds of the section that formc's entries go to, provided by the linker;
// weak so that a program without resources links too (both are then null).
extern "C" {
[[gnu::weak]] extern const TNamedResource __start_dbf_resources[];
[[gnu::weak]] extern const TNamedResource __stop_dbf_resources[];
}

namespace {

// A function-local static is built on first use, so adding a resource works even during static
// initialisation.
std::vector<TNamedResource>& AddedResources()
{
    static std::vector<TNamedResource> resources;
    return resources;
}

std::span<const TNamedResource> EmbeddedResources()
{
    if (__start_dbf_resources == nullptr || __stop_dbf_resources == nullptr)
        return {};
    return std::span<const TNamedResource>(__start_dbf_resources, __stop_dbf_resources);
}

std::optional<std::span<const uint8_t>> FindIn(std::span<const TNamedResource> resources, std::string_view name)
{
    for (const TNamedResource& resource : resources)
        if (SameText(resource.name, name))
            return std::span<const uint8_t>(resource.data, resource.size);
    return std::nullopt;
}

} // namespace

// Embedded entries are searched first, so an added resource cannot replace a built-in one of the
// same name.
std::optional<std::span<const uint8_t>> FindResource(std::string_view name)
{
    if (auto embedded = FindIn(EmbeddedResources(), name))
        return embedded;
    return FindIn(AddedResources(), name);
}

void AddResource(const TNamedResource& resource)
{
    AddedResources().push_back(resource);
}

// Drops every added entry with this name, duplicates included; embedded ones stay.
void RemoveResource(std::string_view name)
{
    std::erase_if(AddedResources(), [&](const TNamedResource& resource) { return SameText(resource.name, name); });
}
