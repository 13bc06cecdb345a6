/*
 * Describes the data module to the class library: its three database components are published by
 * name, and the class record supplies the parent class and constructor used to create it.
 */
#include "Unit2.h"

#include "classes/Published.h"

TDataModule2* DataModule2 = nullptr;

namespace {

constexpr TFieldInfo Fields[] = {
    PublishedField<&TDataModule2::ADOConnection1>("ADOConnection1"),
    PublishedField<&TDataModule2::ADOQuery1>("ADOQuery1"),
    PublishedField<&TDataModule2::ADOTable1>("ADOTable1"),
};

} // namespace

const TClassInfo TDataModule2::Class{
    .name = "TDataModule2",
    .parent = &TDataModule::Class,
    .fields = Fields,
    .construct = ConstructIn<TDataModule2>,
};

const TClassInfo& TDataModule2::ClassType() const
{
    return Class;
}

constinit const TUnit Unit2{"Unit2", nullptr, nullptr};
