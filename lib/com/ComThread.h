#pragma once
// Per-thread COM initialisation. Each CoInitialize, whether it returned S_OK
// (the thread's first) or S_FALSE (already initialised), is matched by one
// CoUninitialize.
#include "com/HResult.h"

HRESULT CoInitialize(void* reserved);
void CoUninitialize();

bool IsComInitializedOnThisThread();
