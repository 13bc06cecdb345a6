/*
 * Finds the running executable through /proc and turns a file name into a title.
 */
#include "rtl/ApplicationTitle.h"

#include "rtl/FileName.h"
#include "rtl/TextCase.h"

#include <unistd.h>

std::string ExecutableFileName()
{
    std::string path(256, '\0');
    for (;;) {
        const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
        if (length < 0)
            return {};
        // readlink cuts off silently, so a completely filled buffer counts as too small: 256 bytes
        // in 256 retries with 512.
        if (static_cast<size_t>(length) < path.size()) {
            path.resize(static_cast<size_t>(length));
            return path;
        }
        path.resize(path.size() * 2); // may have been cut off
    }
}

std::string ApplicationTitleFromFileName(std::string_view path)
{
    std::string_view name = ExtractFileName(path);
    // Without a dot, find gives npos and the whole name stays.
    name = name.substr(0, name.find('.'));

    std::string title = LowerCase(name);
    if (!title.empty())
        title.front() = AsciiUpper(title.front());
    return title;
}
