/*
 * Opens and closes a dataset through the OpenCursor and CloseCursor of derived classes, calling
 * them only when the state changes. A True met while the component is being read is held back
 * until Loaded.
 */
#include "ado/DataSet.h"

#include "classes/Published.h"

namespace {
constexpr TPropInfo DataSetProperties[] = {
    BooleanProperty<&TDataSet::Active, &TDataSet::SetActive>("Active"),
};
} // namespace

constinit const TClassInfo TDataSet::Class{
    .name = "TDataSet",
    .parent = &TComponent::Class,
    .properties = DataSetProperties,
};

TDataSet::TDataSet(TComponent* owner) : TComponent(owner) {}

TDataSet::~TDataSet() = default;

const TClassInfo& TDataSet::ClassType() const
{
    return Class;
}

void TDataSet::SetActive(bool value)
{
    if (HasState(csReading) && value) {
        m_streamedActive = true;
        return;
    }
    if (value == m_active) return;
    if (value)
        OpenCursor();
    else
        CloseCursor();
    // Reached only when the cursor call did not throw, so a failed open leaves the set inactive.
    m_active = value;
}

void TDataSet::Loaded()
{
    TComponent::Loaded();
    if (m_streamedActive) {
        m_streamedActive = false;
        SetActive(true);
    }
}
