#include "ui/Screen.h"

#include "classes/ClassInfo.h"
#include "classes/DataModuleHooks.h"

#include <algorithm>

TScreen* Screen = nullptr;

const TClassInfo TScreen::Class{.name = "TScreen", .parent = &TComponent::Class};

namespace {

template <class T>
void EraseItem(std::vector<T*>& list, T* item)
{
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

} // namespace

TScreen::TScreen(TComponent* owner) : TComponent(owner)
{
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
    EraseItem(m_forms, form);
}

void TScreen::AddDataModule(TComponent* dataModule)
{
    m_dataModules.push_back(dataModule);
}

void TScreen::RemoveDataModule(TComponent* dataModule)
{
    EraseItem(m_dataModules, dataModule);
}
