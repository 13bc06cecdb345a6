/*
 * Builds a data module from its stored description and raises an event at each end of its life.
 * The constructor enters the module in the screen's list; AfterConstruction, which needs the
 * complete object to know its real class, reads the description and raises OnCreate.
 * BeforeDestruction raises OnDestroy while the owned components still exist.
 */
#include "ado/DataModule.h"

#include "classes/ClassesTexts.h"
#include "classes/DataModuleHooks.h"
#include "classes/Published.h"
#include "classes/Reader.h"
#include "rtl/Exception.h"
#include "rtl/Format.h"

namespace {
constexpr TPropInfo DataModuleProperties[] = {
    BooleanProperty<&TDataModule::OldCreateOrder, &TDataModule::SetOldCreateOrder>("OldCreateOrder"),
    IntegerProperty<&TDataModule::DesignHeight, &TDataModule::SetDesignHeight>("Height"),
    IntegerProperty<&TDataModule::DesignWidth, &TDataModule::SetDesignWidth>("Width"),
    MethodProperty<&TDataModule::OnCreate, &TDataModule::SetOnCreate>("OnCreate"),
    MethodProperty<&TDataModule::OnDestroy, &TDataModule::SetOnDestroy>("OnDestroy"),
};
} // namespace

constinit const TClassInfo TDataModule::Class{
    .name = "TDataModule",
    .parent = &TComponent::Class,
    .properties = DataModuleProperties,
    .construct = ConstructIn<TDataModule>,
};

TDataModule::TDataModule(TComponent* owner) : TComponent(owner)
{
    // Without an add hook the flag stays false, and LeaveScreen then does nothing.
    if (auto add = DataModuleHooks().add) {
        add(this);
        m_inScreenList = true;
    }
}

TDataModule::~TDataModule()
{
    // Still has work to do when BeforeDestruction did not run, as when a derived constructor
    // throws.
    LeaveScreen();
}

const TClassInfo& TDataModule::ClassType() const
{
    return Class;
}

void TDataModule::AfterConstruction()
{
    TComponent::AfterConstruction();
    // A plain TDataModule reads no description and raises neither event, since m_created stays
    // false.
    if (&ClassType() == &TDataModule::Class) return;
    // A description that does not store OldCreateOrder means the old order.
    m_oldCreateOrder = true;
    if (!InitInheritedComponent(*this, TDataModule::Class))
        throw EResNotFound(Format(ClassesTexts::ResNotFound, {ClassName()}));
    // Set before the event, so OnDestroy is still raised for a module whose OnCreate handler
    // throws.
    m_created = true;
    m_onCreate(this);
}

void TDataModule::BeforeDestruction()
{
    // A module whose creation failed never raised OnCreate, so no OnDestroy either.
    if (m_created) m_onDestroy(this);
    LeaveScreen();
    TComponent::BeforeDestruction();
}

void TDataModule::LeaveScreen() noexcept
{
    if (!m_inScreenList) return;
    m_inScreenList = false;
    if (auto remove = DataModuleHooks().remove) remove(this);
}
