#pragma once
// Provider modules, loaded once and kept for the life of the process (objects
// they made may outlive any COM call, so a module is never unloaded).
#include "com/ModuleEntry.h"

#include <filesystem>

struct TProviderModule {
    TGetClassObjectEntry getClassObject = nullptr;
    TGetObjectCountsEntry getObjectCounts = nullptr; // null when the module keeps none
};

// Null when the file does not load or does not export DbfGetClassObject.
const TProviderModule* LoadProviderModule(const std::filesystem::path& file);
