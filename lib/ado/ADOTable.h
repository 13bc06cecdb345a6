#pragma once
// A dataset over one table, named by TableName.
#include "ado/CustomADODataSet.h"

#include <string>

class TADOTable : public TCustomADODataSet {
public:
    explicit TADOTable(TComponent* owner);
    const TClassInfo& ClassType() const override;

    std::string TableName() const { return CommandText(); }
    void SetTableName(const std::string& name) { SetCommandText(name); }

    static const TClassInfo Class;
};
