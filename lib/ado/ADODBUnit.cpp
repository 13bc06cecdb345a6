/*
 * Ties the ADO component classes to the unit's lifetime: Initialization registers them and
 * Finalization withdraws them. Both work from one array, so a class added there is covered at both
 * ends.
 */
#include "ado/ADODBUnit.h"

#include "ado/ADOCommand.h"
#include "ado/ADOConnection.h"
#include "ado/ADOQuery.h"
#include "ado/ADOTable.h"
#include "ado/DataModule.h"
#include "classes/ClassRegistry.h"

namespace {
constexpr const TClassInfo* ADODBClasses[] = {
    &TADOConnection::Class, &TADOCommand::Class, &TADOQuery::Class, &TADOTable::Class, &TDataModule::Class,
};

void Initialization()
{
    RegisterClasses(ADODBClasses);
}

void Finalization()
{
    for (const TClassInfo* cls : ADODBClasses) UnRegisterClass(*cls);
}
} // namespace

const TUnit ADODBUnit{"ADODB", Initialization, Finalization};
