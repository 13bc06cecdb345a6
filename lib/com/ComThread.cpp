#include "com/ComThread.h"

namespace {
thread_local int t_initializeCount = 0;
}

HRESULT CoInitialize(void*)
{
    return t_initializeCount++ == 0 ? S_OK : S_FALSE;
}

void CoUninitialize()
{
    // An unmatched call has nothing to undo.
    if (t_initializeCount > 0) --t_initializeCount;
}

bool IsComInitializedOnThisThread()
{
    return t_initializeCount > 0;
}
