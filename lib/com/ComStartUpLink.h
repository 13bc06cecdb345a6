#pragma once
// A unit's link in the start-up chain that initialises COM on the thread
// running the chain, after the link it found there. Each unit names a Tag of
// its own, so each gets its own link and its own balancing CoUninitialize.
#include "com/ComThread.h"
#include "rtl/Units.h"

template <class Tag>
class TComStartUpLink {
public:
    static void Install()
    {
        s_saved = InitProc;
        InitProc = Run;
    }

    // Undoes this link's initialisation, if it ran, and leaves the chain as
    // it was found, so a later run starts clean.
    static void Remove()
    {
        if (s_needToUninitialize) CoUninitialize();
        s_needToUninitialize = false;
        if (InitProc == Run) InitProc = s_saved;
        s_saved = nullptr;
    }

private:
    static void Run()
    {
        if (s_saved) s_saved();
        s_needToUninitialize = SUCCEEDED(CoInitialize(nullptr));
    }

    static inline void (*s_saved)() = nullptr;
    static inline bool s_needToUninitialize = false;
};
