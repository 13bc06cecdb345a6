/*
 * Finds the registration file, parses it and tells which module is registered for a class. Each
 * lookup locates the file and checks its status again, but parses it only when its path, write
 * time or size differs from the cached one. The explicit file and the cache share one state
 * object, whose mutex the public functions hold while the helpers use it.
 */
#include "com/RegistrationFile.h"

#include "rtl/ApplicationTitle.h"

#include <sys/stat.h>

#include <fstream>
#include <mutex>
#include <sstream>

namespace fs = std::filesystem;

namespace {
constexpr std::string_view FileName = "com-classes.reg";
constexpr int BuildTreeLevels = 3;

std::string_view Trimmed(std::string_view text)
{
    // Text is split at "\n" only, so "\r" must count as a blank for CRLF files to parse.
    constexpr std::string_view blanks = " \t\r";
    size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

std::optional<TClassRegistration> ParseLine(std::string_view line, const fs::path& folder)
{
    line = Trimmed(line);
    if (line.empty() || line.front() == '#') return std::nullopt;
    size_t equals = line.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    auto clsid = ParseGUID(Trimmed(line.substr(0, equals)));
    std::string_view module = Trimmed(line.substr(equals + 1));
    if (!clsid || module.empty()) return std::nullopt;
    fs::path path(module);
    return TClassRegistration{*clsid, path.is_absolute() ? path : folder / path};
}

bool SameTime(const timespec& a, const timespec& b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// The parsed file, kept while the file on disk stays the same.
struct TCachedFile {
    fs::path file;
    timespec writeTime{};
    off_t size = 0;
    std::vector<TClassRegistration> entries;
};

struct TRegistrationState {
    std::mutex lock;
    fs::path explicitFile;
    std::optional<TCachedFile> cache;
};

TRegistrationState& State()
{
    static TRegistrationState state;
    return state;
}

// Path and status travel together, so the file is not queried a second time for the cache check.
struct TLocatedFile {
    fs::path path;
    struct stat status;
};

// A missing file and anything that is not a regular file, such as a folder, both give an empty
// result.
std::optional<TLocatedFile> Located(const fs::path& path)
{
    TLocatedFile file{path, {}};
    if (stat(path.c_str(), &file.status) != 0 || !S_ISREG(file.status.st_mode)) return std::nullopt;
    return file;
}

std::optional<TLocatedFile> LocateFile(const TRegistrationState& state)
{
    // An explicit file that is missing ends the lookup; the search is not used as a fallback.
    if (!state.explicitFile.empty()) return Located(state.explicitFile);
    // The executable does not move while it runs.
    static const std::vector<fs::path> candidates = RegistrationFileCandidates(ExecutableFileName());
    for (const auto& candidate : candidates)
        if (auto file = Located(candidate)) return file;
    return std::nullopt;
}

std::vector<TClassRegistration> ReadFile(const fs::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return ParseRegistrationText(text.str(), file.parent_path());
}

// The result points into the cache, so use it only while holding the lock and before the next
// call, which may replace the entries.
const std::vector<TClassRegistration>* CurrentEntries(TRegistrationState& state)
{
    auto file = LocateFile(state);
    if (!file) return nullptr;
    const struct stat& status = file->status;
    auto& cache = state.cache;
    // The status was taken before the file is read, so a change made in between shows up as a
    // different stamp on the next lookup.
    if (!cache || cache->file != file->path || !SameTime(cache->writeTime, status.st_mtim)
        || cache->size != status.st_size)
        cache = TCachedFile{file->path, status.st_mtim, status.st_size, ReadFile(file->path)};
    return &cache->entries;
}
} // namespace

std::vector<TClassRegistration> ParseRegistrationText(std::string_view text, const fs::path& folder)
{
    std::vector<TClassRegistration> entries;
    while (!text.empty()) {
        size_t end = text.find('\n');
        if (auto entry = ParseLine(text.substr(0, end), folder)) entries.push_back(std::move(*entry));
        // A last line without a line break is still parsed: `end` is npos, substr takes the rest
        // and the loop stops.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    }
    return entries;
}

std::vector<fs::path> RegistrationFileCandidates(const fs::path& executable)
{
    std::vector<fs::path> candidates;
    if (executable.empty()) return candidates;
    fs::path exeDir = executable.parent_path();
    const fs::path relative = fs::path("lib") / "dbfront" / FileName;
    candidates.push_back(exeDir / ".." / relative);
    fs::path folder = exeDir;
    // For /a/b/c/bin/app this tries the folders /a/b/c/bin, /a/b/c, /a/b and /a, in that order.
    for (int level = 0; level <= BuildTreeLevels; ++level) {
        candidates.push_back(folder / relative);
        folder = folder.parent_path();
    }
    return candidates;
}

void SetComRegistrationFile(const fs::path& file)
{
    auto& state = State();
    std::lock_guard guard(state.lock);
    state.explicitFile = file;
    state.cache.reset();
}

std::optional<fs::path> RegisteredModule(const CLSID& clsid)
{
    auto& state = State();
    std::lock_guard guard(state.lock);
    const auto* entries = CurrentEntries(state);
    if (!entries) return std::nullopt;
    // When a class is listed twice, the first entry wins.
    for (const auto& entry : *entries)
        if (entry.clsid == clsid) return entry.module;
    return std::nullopt;
}
