/*
 * Opens shared libraries with dlopen and hands out the entry points found in them. A request is
 * looked up first by the path as given, then by its resolved path, and only then goes to the
 * loader, all under one mutex.
 */
#include "com/ProviderModule.h"

#include <dlfcn.h>

#include <map>
#include <memory>
#include <mutex>

namespace {
struct TModuleCache {
    std::mutex lock;
    std::map<std::filesystem::path, std::unique_ptr<TProviderModule>> loaded;
    // Borrowed pointers into `loaded`, whose entries are never removed.
    std::map<std::filesystem::path, const TProviderModule*> byRequest;
};

TModuleCache& Cache()
{
    static TModuleCache cache;
    return cache;
}

std::unique_ptr<TProviderModule> Open(const std::filesystem::path& file)
{
    // RTLD_NOW makes an unresolved symbol fail here instead of at a later call; RTLD_LOCAL keeps
    // the equally named exports of several modules apart.
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) return nullptr;
    auto module = std::make_unique<TProviderModule>();
    module->getClassObject = reinterpret_cast<TGetClassObjectEntry>(dlsym(handle, GetClassObjectEntryName));
    module->getObjectCounts = reinterpret_cast<TGetObjectCountsEntry>(dlsym(handle, GetObjectCountsEntryName));
    if (!module->getClassObject) {
        dlclose(handle);
        return nullptr;
    }
    return module;
}
} // namespace

// Kept under the path as asked for and as resolved, so a repeated request
// costs a lookup only.
const TProviderModule* LoadProviderModule(const std::filesystem::path& file)
{
    auto& cache = Cache();
    std::lock_guard guard(cache.lock);
    if (auto found = cache.byRequest.find(file); found != cache.byRequest.end()) return found->second;
    std::error_code error;
    auto resolved = std::filesystem::weakly_canonical(file, error);
    if (error) return nullptr;
    auto found = cache.loaded.find(resolved);
    if (found == cache.loaded.end()) {
        auto module = Open(resolved);
        // Failures are not recorded, so the next request tries again.
        if (!module) return nullptr;
        found = cache.loaded.emplace(resolved, std::move(module)).first;
    }
    cache.byRequest.emplace(file, found->second.get());
    return found->second.get();
}
