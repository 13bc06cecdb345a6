#pragma once
// The screen keeps the list of data modules, in a layer above this one; it
// installs these hooks so a data module can enter and leave that list.
class TComponent;

struct TDataModuleHooks {
    void (*add)(TComponent* dataModule) = nullptr;
    void (*remove)(TComponent* dataModule) = nullptr;
};

TDataModuleHooks& DataModuleHooks();
