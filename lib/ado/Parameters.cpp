/*
 * Supplies the class information of the parameter collection and its items, and the factory
 * through which TCollection::Add creates them.
 */
#include "ado/Parameters.h"

#include "classes/Published.h"

namespace {
constexpr TPropInfo ParameterProperties[] = {
    StringProperty<&TParameter::Name, &TParameter::SetName>("Name"),
};

// The collection owns the result and frees it. TParameters::Items relies on this factory creating
// nothing but TParameter objects.
TCollectionItem* NewParameter(TCollection& collection)
{
    return new TParameter(collection);
}
} // namespace

constinit const TClassInfo TParameter::Class{
    .name = "TParameter",
    .parent = &TCollectionItem::Class,
    .properties = ParameterProperties,
};

constinit const TClassInfo TParameters::Class{
    .name = "TParameters",
    .parent = &TCollection::Class,
};

const TClassInfo& TParameter::ClassType() const
{
    return Class;
}

TParameters::TParameters() : TCollection(NewParameter) {}

const TClassInfo& TParameters::ClassType() const
{
    return Class;
}
