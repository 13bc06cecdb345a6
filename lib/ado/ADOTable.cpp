/*
 * Implements a dataset whose command text is a table name, published as TableName.
 */
#include "ado/ADOTable.h"

#include "classes/Published.h"

namespace {
constexpr TPropInfo ADOTableProperties[] = {
    StringProperty<&TADOTable::TableName, &TADOTable::SetTableName>("TableName"),
};
} // namespace

constinit const TClassInfo TADOTable::Class{
    .name = "TADOTable",
    .parent = &TCustomADODataSet::Class,
    .properties = ADOTableProperties,
    .construct = ConstructIn<TADOTable>,
};

TADOTable::TADOTable(TComponent* owner) : TCustomADODataSet(owner)
{
    // A new command starts as cmdText. The base constructor has already created it, so its type
    // can be changed here.
    SetCommandType(cmdTable);
}

const TClassInfo& TADOTable::ClassType() const
{
    return Class;
}
