#pragma once
// A set of records that opens and closes. Active is applied after loading
// when it was stored as True.
#include "classes/Component.h"

class TDataSet : public TComponent {
public:
    explicit TDataSet(TComponent* owner);
    ~TDataSet() override;

    const TClassInfo& ClassType() const override;
    void Loaded() override;

    bool Active() const { return m_active; }
    void SetActive(bool value);
    void Open() { SetActive(true); }
    void Close() { SetActive(false); }

    // Design-time position of a non-visual component, stored as Left and Top.
    int32_t DesignLeft() const { return m_designLeft; }
    void SetDesignLeft(int32_t value) { m_designLeft = value; }
    int32_t DesignTop() const { return m_designTop; }
    void SetDesignTop(int32_t value) { m_designTop = value; }

    static const TClassInfo Class;

protected:
    virtual void OpenCursor() = 0;
    virtual void CloseCursor() = 0;

private:
    bool m_active = false;
    bool m_streamedActive = false;
    int32_t m_designLeft = 0;
    int32_t m_designTop = 0;
};
