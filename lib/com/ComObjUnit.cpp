#include "com/ComObjUnit.h"

#include "com/ComThread.h"

namespace {
void (*s_savedInitProc)() = nullptr;
bool s_needToUninitialize = false;

void InitComObj()
{
    if (s_savedInitProc) s_savedInitProc();
    s_needToUninitialize = SUCCEEDED(CoInitialize(nullptr));
}

void Initialization()
{
    s_savedInitProc = InitProc;
    InitProc = InitComObj;
}

void Finalization()
{
    if (s_needToUninitialize) CoUninitialize();
    s_needToUninitialize = false;
    // Leave the chain as it was found, so a later run starts clean.
    if (InitProc == InitComObj) InitProc = s_savedInitProc;
    s_savedInitProc = nullptr;
}
} // namespace

const TUnit ComObjUnit{"ComObj", Initialization, Finalization};
