/*
 * Creates the default session and then installs the COM start-up link when the unit starts, and
 * undoes both in reverse order when it ends.
 */
#include "ado/DBTablesUnit.h"

#include "ado/Session.h"
#include "com/ComStartUpLink.h"

namespace {
using TDBTablesLink = TComStartUpLink<struct TDBTablesTag>;

void Initialization()
{
    Session = new TSession(nullptr);
    Session->SetSessionName("Default");
    TDBTablesLink::Install();
}

void Finalization()
{
    TDBTablesLink::Remove();
    FreeAndNil(Session);
}
} // namespace

constinit const TUnit DBTablesUnit{"DBTables", Initialization, Finalization};
