#pragma once
// Watches components being freed: records the order, and whether COM was
// still initialised on the thread when each one went.
#include "classes/Component.h"
#include "com/ComThread.h"

#include <string>
#include <vector>

struct TFreedComponent {
    std::string name;
    bool comInitialized;
};

class TShutdownProbe : public TComponent {
public:
    TShutdownProbe() : TComponent(nullptr) {}

    void Watch(TComponent* component) { component->FreeNotification(this); }
    const std::vector<TFreedComponent>& Freed() const { return m_freed; }

    std::vector<std::string> FreedNames() const
    {
        std::vector<std::string> names;
        for (const auto& freed : m_freed)
            names.push_back(freed.name);
        return names;
    }

protected:
    void Notification(TComponent* component, TOperation operation) override
    {
        TComponent::Notification(component, operation);
        if (operation == TOperation::opRemove)
            m_freed.push_back({component->Name(), IsComInitializedOnThisThread()});
    }

private:
    std::vector<TFreedComponent> m_freed;
};
