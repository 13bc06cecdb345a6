/*
 * Declares the data module, whose component pointers start null and are published by name in the
 * source file, and the global that refers to it.
 */
#pragma once
#include "ado/ADOConnection.h"
#include "ado/ADOQuery.h"
#include "ado/ADOTable.h"
#include "ado/DataModule.h"
#include "rtl/Units.h"

class TDataModule2 : public TDataModule {
public:
    using TDataModule::TDataModule;

    TADOConnection* ADOConnection1 = nullptr;
    TADOQuery* ADOQuery1 = nullptr;
    TADOTable* ADOTable1 = nullptr;

    const TClassInfo& ClassType() const override;
    static const TClassInfo Class;
};

extern TDataModule2* DataModule2;
extern const TUnit Unit2;
