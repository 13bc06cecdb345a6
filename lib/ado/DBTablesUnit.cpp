#include "ado/DBTablesUnit.h"

#include "ado/Session.h"
#include "com/ComThread.h"

namespace {

void (*g_savedInitProc)() = nullptr;
bool g_needToUninitialize = false;

void InitDBTables()
{
    if (g_savedInitProc)
        g_savedInitProc();
    g_needToUninitialize = SUCCEEDED(CoInitialize(nullptr));
}

void Initialization()
{
    Session = new TSession(nullptr);
    Session->SetSessionName("Default");
    g_savedInitProc = InitProc;
    InitProc = InitDBTables;
}

void Finalization()
{
    if (g_needToUninitialize)
        CoUninitialize();
    g_needToUninitialize = false;
    if (InitProc == InitDBTables)
        InitProc = g_savedInitProc;
    g_savedInitProc = nullptr;
    FreeAndNil(Session);
}

} // namespace

constinit const TUnit DBTablesUnit{"DBTables", Initialization, Finalization};
