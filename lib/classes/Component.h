#pragma once
// Components: named, owned objects. An owner frees what it owns, the last
// created first; a named component is stored in its owner's published field
// of the same name, and that field is emptied again when it goes.
#include "classes/Persistent.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

enum TComponentStateFlag : uint32_t {
    csLoading = 1 << 0,
    csReading = 1 << 1,
    csWriting = 1 << 2,
    csDestroying = 1 << 3,
    csDesigning = 1 << 4,
    csUpdating = 1 << 5,
};

enum class TOperation { opInsert, opRemove };

class TComponent : public TPersistent {
public:
    explicit TComponent(TComponent* owner);
    ~TComponent() override;

    const TClassInfo& ClassType() const override;
    void BeforeDestruction() override;

    TComponent* Owner() const { return m_owner; }
    const std::string& Name() const { return m_name; }
    void SetName(const std::string& name);
    int32_t Tag() const { return m_tag; }
    void SetTag(int32_t tag) { m_tag = tag; }
    // Where a non-visual component was placed at design time, stored as
    // Left and Top; nothing reads it at run time.
    int32_t DesignLeft() const { return m_designLeft; }
    void SetDesignLeft(int32_t value) { m_designLeft = value; }
    int32_t DesignTop() const { return m_designTop; }
    void SetDesignTop(int32_t value) { m_designTop = value; }

    int ComponentCount() const { return int(m_components.size()); }
    TComponent* Components(int index) const { return m_components.at(std::size_t(index)); }
    TComponent* FindComponent(std::string_view name) const;

    uint32_t ComponentState() const { return m_state; }
    bool HasState(uint32_t flags) const { return (m_state & flags) != 0; }
    void IncludeState(uint32_t flags) { m_state |= flags; }
    void ExcludeState(uint32_t flags) { m_state &= ~flags; }

    void InsertComponent(TComponent* component);
    void RemoveComponent(TComponent* component);
    void DestroyComponents();
    void Destroying();

    // Asks to be told (Notification with opRemove) when component is freed.
    void FreeNotification(TComponent* component);
    void RemoveFreeNotification(TComponent* component);

    // The reader's hooks: the enclosing component of the description, and
    // the end of loading (clears csLoading).
    virtual void SetParentComponent(TComponent* parent);
    virtual void Loaded();

    static const TClassInfo Class;

protected:
    virtual void Notification(TComponent* component, TOperation operation);

private:
    void SetReference(bool enable);
    void NotifyFreeNotifications();
    void ForgetSubscriber(TComponent* component);

    TComponent* m_owner = nullptr;
    std::string m_name;
    int32_t m_tag = 0;
    int32_t m_designLeft = 0;
    int32_t m_designTop = 0;
    uint32_t m_state = 0;
    bool m_freeNotified = false;
    std::vector<TComponent*> m_components;
    std::unordered_map<std::string, TComponent*> m_componentsByName; // lower-case names
    std::vector<TComponent*> m_freeNotifies;
};

// Allocates and constructs a component of a class known by its class info,
// then runs AfterConstruction. beforeConstruct sees the instance's address
// before its constructor runs. On failure nothing is left allocated.
TComponent* CreateComponent(const TClassInfo& cls, TComponent* owner,
                            const std::function<void(void* instance)>& beforeConstruct = {});
