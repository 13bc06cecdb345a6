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

    static const TClassInfo Class;

protected:
    virtual void OpenCursor() = 0;
    virtual void CloseCursor() = 0;

private:
    bool m_active = false;
    bool m_streamedActive = false;
};
