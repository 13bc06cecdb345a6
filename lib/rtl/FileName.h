#pragma once
// Parts of a file path.
#include <string_view>

// The name without its directory: "/usr/bin/dbfront" gives "dbfront".
inline std::string_view ExtractFileName(std::string_view path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}
