/*
 * Keeps lists of forms and data modules without owning them. Creating a screen installs the hooks
 * that put data modules on its list, and destroying it clears them.
 */
#include "ui/Screen.h"

#include "classes/ClassInfo.h"
#include "classes/DataModuleHooks.h"


TScreen* Screen = nullptr;

const TClassInfo TScreen::Class{.name = "TScreen", .parent = &TComponent::Class};

TScreen::TScreen(TComponent* owner) : TComponent(owner)
{
    // The hooks read the global Screen when called instead of capturing this, so calls made while
    // it is null do nothing.
    DataModuleHooks().add = [](TComponent* module) {
        if (Screen)
            Screen->AddDataModule(module);
    };
    DataModuleHooks().remove = [](TComponent* module) {
        if (Screen)
            Screen->RemoveDataModule(module);
    };
}

TScreen::~TScreen()
{
    DataModuleHooks() = {};
}

const TClassInfo& TScreen::ClassType() const
{
    return Class;
}

void TScreen::AddForm(TCustomForm* form)
{
    m_forms.push_back(form);
}

void TScreen::RemoveForm(TCustomForm* form)
{
    std::erase(m_forms, form);
}

void TScreen::AddDataModule(TComponent* dataModule)
{
    m_dataModules.push_back(dataModule);
}

void TScreen::RemoveDataModule(TComponent* dataModule)
{
    std::erase(m_dataModules, dataModule);
}
