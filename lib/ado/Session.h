#pragma once
// A database-engine session. The engine layer keeps one default session; the
// engine itself is loaded only when a session is opened, which nothing does.
#include "classes/Component.h"

#include <string>

class TSession : public TComponent {
public:
    explicit TSession(TComponent* owner) : TComponent(owner) {}
    const TClassInfo& ClassType() const override;

    const std::string& SessionName() const { return m_sessionName; }
    void SetSessionName(const std::string& name) { m_sessionName = name; }
    bool Active() const { return false; }

    static const TClassInfo Class;

private:
    std::string m_sessionName;
};

// The default session, named "Default", while the engine unit is initialised.
extern TSession* Session;
