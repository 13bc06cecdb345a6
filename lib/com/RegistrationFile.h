#pragma once
// The registration file installed with the program maps class identifiers to
// provider modules, one "{clsid} = module path" a line; a relative module path
// is relative to the file's own folder. Blank lines and lines starting with
// "#" are skipped, and so is a line that does not parse.
#include "com/Guid.h"

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

struct TClassRegistration {
    CLSID clsid;
    std::filesystem::path module;
};

std::vector<TClassRegistration> ParseRegistrationText(std::string_view text,
                                                       const std::filesystem::path& folder);

// Where the file is looked for: <exedir>/../lib/dbfront/com-classes.reg, and in
// the build tree lib/dbfront/com-classes.reg up to three folders above the
// executable's.
std::vector<std::filesystem::path> RegistrationFileCandidates(const std::filesystem::path& executable);

// For tests: use this file instead of searching. An empty path restores the search.
void SetComRegistrationFile(const std::filesystem::path& file);

// The module registered for `clsid`, if the registration file has an entry.
std::optional<std::filesystem::path> RegisteredModule(const CLSID& clsid);
