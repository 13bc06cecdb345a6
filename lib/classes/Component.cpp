/*
 * Implements ownership, naming and free notification for components. An owner keeps its components
 * in a list in order of insertion, indexes the named ones by lower-case name, and mirrors them in
 * its published fields; SetName, InsertComponent and RemoveComponent keep the three in step.
 * Destruction marks the component, tells its subscribers, and then frees what it owns, each child
 * taking itself off the owner's list from its destructor.
 */
#include "classes/Component.h"

#include "classes/ClassInfo.h"
#include "classes/ClassesTexts.h"
#include "classes/Published.h"
#include "rtl/Exception.h"
#include "rtl/Format.h"
#include "rtl/Identifier.h"
#include "rtl/TextCase.h"

#include <algorithm>

namespace {

// Searches from the back, where the next component to be freed stands. The base of a reverse
// iterator is one place further on, hence std::next: for B in A, B, C, it.base() points at C and
// std::next(it).base() at B.
void Erase(std::vector<TComponent*>& list, TComponent* item)
{
    auto it = std::find(list.rbegin(), list.rend(), item);
    if (it != list.rend())
        list.erase(std::next(it).base());
}

constexpr TPropInfo ComponentProperties[] = {
    StringProperty<&TComponent::Name, &TComponent::SetName>("Name"),
    IntegerProperty<&TComponent::Tag, &TComponent::SetTag>("Tag"),
    IntegerProperty<&TComponent::DesignLeft, &TComponent::SetDesignLeft>("Left"),
    IntegerProperty<&TComponent::DesignTop, &TComponent::SetDesignTop>("Top"),
};

} // namespace

constinit const TClassInfo TComponent::Class{
    .name = "TComponent",
    .parent = &TPersistent::Class,
    .properties = ComponentProperties,
    .construct = ConstructIn<TComponent>,
};

TComponent::TComponent(TComponent* owner)
{
    if (owner)
        owner->InsertComponent(this);
}

TComponent::~TComponent()
{
    TComponent::BeforeDestruction(); // for a component deleted without Free; a second run does nothing
    if (m_owner)
        m_owner->RemoveComponent(this);
}

const TClassInfo& TComponent::ClassType() const
{
    return Class;
}

void TComponent::BeforeDestruction()
{
    // The flag goes up first, so code run by the later steps can see that the component is going.
    // Subscribers hear of it while the owned components still exist.
    Destroying();
    NotifyFreeNotifications();
    DestroyComponents();
}

void TComponent::Destroying()
{
    IncludeState(csDestroying);
}

void TComponent::SetName(const std::string& name)
{
    // Compares exactly, so a change of case alone still goes through as a rename.
    if (name == m_name)
        return;
    if (!name.empty() && !IsValidIdent(name))
        throw EComponentError(Format(ClassesTexts::InvalidName, {name}));
    if (m_owner && !name.empty()) {
        TComponent* existing = m_owner->FindComponent(name);
        // Renaming Button1 to BUTTON1 finds the component itself under the same lower-case key,
        // which is no duplicate.
        if (existing && existing != this)
            throw EComponentError(Format(ClassesTexts::DuplicateName, {name}));
    }
    // Must run under the old name, because SetReference finds the field through m_name. All checks
    // are done by now, so a refused name has changed nothing.
    SetReference(false);
    if (m_owner && !m_name.empty())
        m_owner->m_componentsByName.erase(LowerCase(m_name));
    m_name = name;
    if (m_owner && !m_name.empty())
        m_owner->m_componentsByName[LowerCase(m_name)] = this;
    SetReference(true);
}

TComponent* TComponent::FindComponent(std::string_view name) const
{
    if (name.empty())
        return nullptr;
    auto it = m_componentsByName.find(LowerCase(name));
    return it == m_componentsByName.end() ? nullptr : it->second;
}

void TComponent::InsertComponent(TComponent* component)
{
    // A component inserted by its own constructor has no name yet; SetName adds it to the index
    // and the field later.
    if (!component->m_name.empty()) {
        if (FindComponent(component->m_name))
            throw EComponentError(Format(ClassesTexts::DuplicateName, {component->m_name}));
        m_componentsByName[LowerCase(component->m_name)] = component;
    }
    m_components.push_back(component);
    component->m_owner = this;
    component->SetReference(true);
}

void TComponent::RemoveComponent(TComponent* component)
{
    // Needs both the owner and the name, so it comes before m_owner is cleared.
    component->SetReference(false);
    if (!component->m_name.empty()) {
        auto it = m_componentsByName.find(LowerCase(component->m_name));
        if (it != m_componentsByName.end() && it->second == component)
            m_componentsByName.erase(it);
    }
    Erase(m_components, component);
    component->m_owner = nullptr;
    // The owner is told of the removal without having subscribed.
    Notification(component, TOperation::opRemove);
}

void TComponent::DestroyComponents()
{
    // The list shrinks with each destructor, so the last element is read afresh in each round.
    while (!m_components.empty())
        Free(m_components.back()); // its destructor removes it from the list
}

// The link is made on both sides, so whichever component goes first tells the other and neither
// keeps a stale pointer. Repeated calls add nothing.
void TComponent::FreeNotification(TComponent* component)
{
    if (!component || component == this)
        return;
    if (std::find(m_freeNotifies.begin(), m_freeNotifies.end(), component) == m_freeNotifies.end())
        m_freeNotifies.push_back(component);
    if (std::find(component->m_freeNotifies.begin(), component->m_freeNotifies.end(), this) == component->m_freeNotifies.end())
        component->m_freeNotifies.push_back(this);
}

void TComponent::RemoveFreeNotification(TComponent* component)
{
    ForgetSubscriber(component);
    component->ForgetSubscriber(this);
}

void TComponent::ForgetSubscriber(TComponent* component)
{
    Erase(m_freeNotifies, component);
}

void TComponent::NotifyFreeNotifications()
{
    // Free and the destructor both lead here, and the flag makes the second run do nothing.
    if (m_freeNotified)
        return;
    m_freeNotified = true;
    while (!m_freeNotifies.empty()) {
        TComponent* subscriber = m_freeNotifies.back();
        m_freeNotifies.pop_back();
        // Both sides of the link are gone before the subscriber is called, so its handler may
        // change subscriptions while this loop runs.
        subscriber->ForgetSubscriber(this);
        subscriber->Notification(this, TOperation::opRemove);
    }
}

void TComponent::Notification(TComponent* component, TOperation operation)
{
    // When the call comes from RemoveComponent during destruction, only the TComponent part of the
    // component is left, so overrides should compare its address and not use derived members.
    if (operation == TOperation::opRemove)
        ForgetSubscriber(component);
}

void TComponent::SetParentComponent(TComponent*) {}

void TComponent::Loaded()
{
    ExcludeState(csLoading);
}

void TComponent::SetReference(bool enable)
{
    if (!m_owner || m_name.empty())
        return;
    // Uses the owner's actual class, so fields declared in its ancestors are found as well.
    const TFieldInfo* field = m_owner->ClassType().FindField(m_name);
    if (!field)
        return;
    if (enable) {
        // A component that does not fit the field's declared class is left out without an error,
        // which keeps the field's type sound.
        if (ClassType().InheritsFrom(*field->classInfo))
            field->set(*m_owner, this);
    } else if (field->get(*m_owner) == this) {
        // Emptied only when it holds this component, so a reference to another one survives.
        field->set(*m_owner, nullptr);
    }
}

TComponent* CreateComponent(const TClassInfo& cls, TComponent* owner, const std::function<void(void*)>& beforeConstruct)
{
    if (!cls.construct)
        throw EComponentError(Format(ClassesTexts::ClassNotFound, {cls.name}));
    // Outside the try block, since there is no instance to free here when construction itself
    // throws.
    TComponent* instance = cls.construct(owner, beforeConstruct);
    try {
        instance->AfterConstruction();
    } catch (...) {
        Free(instance);
        throw;
    }
    return instance;
}
