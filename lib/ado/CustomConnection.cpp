/*
 * Runs the connected state of a connection and keeps the list of its datasets. SetConnected
 * compares the request with GetConnected and passes a real change to DoConnect or DoDisconnect,
 * which derived classes supply. While the component is being read, a True is only remembered, and
 * Loaded applies it.
 */
#include "ado/CustomConnection.h"

#include "classes/Published.h"

#include <algorithm>

namespace {
constexpr TPropInfo CustomConnectionProperties[] = {
    BooleanProperty<&TCustomConnection::Connected, &TCustomConnection::SetConnected>("Connected"),
    BooleanProperty<&TCustomConnection::LoginPrompt, &TCustomConnection::SetLoginPrompt>("LoginPrompt"),
};
} // namespace

constinit const TClassInfo TCustomConnection::Class{
    .name = "TCustomConnection",
    .parent = &TComponent::Class,
    .properties = CustomConnectionProperties,
};

TCustomConnection::TCustomConnection(TComponent* owner) : TComponent(owner) {}

TCustomConnection::~TCustomConnection() = default;

const TClassInfo& TCustomConnection::ClassType() const
{
    return Class;
}

void TCustomConnection::SetConnected(bool value)
{
    if (HasState(csReading) && value) {
        m_streamedConnected = true;
        return;
    }
    if (value == GetConnected()) return;
    if (value)
        DoConnect();
    else
        DoDisconnect();
}

void TCustomConnection::Loaded()
{
    TComponent::Loaded();
    if (m_streamedConnected) {
        m_streamedConnected = false;
        // csReading must be off by now, or SetConnected would only store the request again.
        SetConnected(true);
    }
}

void TCustomConnection::RegisterClient(TDataSet* dataSet)
{
    // Registering a dataset twice lists it once, at its first position.
    if (std::find(m_dataSets.begin(), m_dataSets.end(), dataSet) == m_dataSets.end()) m_dataSets.push_back(dataSet);
}

void TCustomConnection::UnRegisterClient(TDataSet* dataSet)
{
    std::erase(m_dataSets, dataSet);
}
