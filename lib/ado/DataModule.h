#pragma once
// A non-visual container of components, built from the description stored
// for its class. It is entered in the screen's list of data modules while it
// lives (through the hooks the screen installs) and never becomes a main form.
#include "classes/ClassInfo.h"
#include "classes/Component.h"

class TDataModule : public TComponent {
public:
    explicit TDataModule(TComponent* owner);
    ~TDataModule() override;

    const TClassInfo& ClassType() const override;
    // Reads the description of a derived class ("Resource %s not found" when
    // there is none), then raises OnCreate.
    void AfterConstruction() override;
    // Raises OnDestroy and leaves the screen's list before the components go.
    void BeforeDestruction() override;

    // With either value the creation event follows the reading of the
    // description and the destruction event precedes the freeing of the
    // components; the value is kept as stored.
    bool OldCreateOrder() const { return m_oldCreateOrder; }
    void SetOldCreateOrder(bool value) { m_oldCreateOrder = value; }

    // Design-time size (the position is the component's own), stored as Height and Width.
    int32_t DesignWidth() const { return m_designWidth; }
    void SetDesignWidth(int32_t value) { m_designWidth = value; }
    int32_t DesignHeight() const { return m_designHeight; }
    void SetDesignHeight(int32_t value) { m_designHeight = value; }

    TNotifyEvent OnCreate() const { return m_onCreate; }
    void SetOnCreate(const TNotifyEvent& handler) { m_onCreate = handler; }
    TNotifyEvent OnDestroy() const { return m_onDestroy; }
    void SetOnDestroy(const TNotifyEvent& handler) { m_onDestroy = handler; }

    static const TClassInfo Class;

private:
    void LeaveScreen() noexcept;

    bool m_oldCreateOrder = false;
    bool m_inScreenList = false;
    bool m_created = false;
    int32_t m_designWidth = 0;
    int32_t m_designHeight = 0;
    TNotifyEvent m_onCreate;
    TNotifyEvent m_onDestroy;
};
