#include "com/ProviderModule.h"

#include <dlfcn.h>

#include <map>
#include <memory>
#include <mutex>

namespace {
struct TModuleCache {
    std::mutex lock;
    std::map<std::filesystem::path, std::unique_ptr<TProviderModule>> loaded;
};

TModuleCache& Cache()
{
    static TModuleCache cache;
    return cache;
}

std::unique_ptr<TProviderModule> Open(const std::filesystem::path& file)
{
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

const TProviderModule* LoadProviderModule(const std::filesystem::path& file)
{
    std::error_code error;
    auto key = std::filesystem::weakly_canonical(file, error);
    if (error) return nullptr;
    auto& cache = Cache();
    std::lock_guard guard(cache.lock);
    auto found = cache.loaded.find(key);
    if (found != cache.loaded.end()) return found->second.get();
    auto module = Open(key);
    if (!module) return nullptr;
    return cache.loaded.emplace(key, std::move(module)).first->second.get();
}
