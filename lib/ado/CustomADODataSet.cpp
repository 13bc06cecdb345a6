/*
 * Gives datasets an ADO command of their own and keeps it on the same connection as the dataset.
 * Text and type are passed on to that command, and opening the cursor opens the connection and
 * then executes it. The dataset registers with the connection as a client, while its command
 * registers separately as a command. On destruction the dataset closes and unlinks first, while
 * the command still exists.
 */
#include "ado/CustomADODataSet.h"

#include "ado/ADOConnection.h"
#include "ado/AdoTexts.h"
#include "ado/DatabaseError.h"
#include "classes/Published.h"

namespace {
constexpr TPropInfo CustomADODataSetProperties[] = {
    ComponentProperty<&TCustomADODataSet::Connection, &TCustomADODataSet::SetConnection>("Connection",
                                                                                         TADOConnection::Class),
    EnumProperty<&TCustomADODataSet::CursorLocation, &TCustomADODataSet::SetCursorLocation>("CursorLocation",
                                                                                            CursorLocationInfo),
};
} // namespace

// No construct entry is given: this is the common parent that TADOQuery and TADOTable name in
// their own class records.
constinit const TClassInfo TCustomADODataSet::Class{
    .name = "TCustomADODataSet",
    .parent = &TDataSet::Class,
    .properties = CustomADODataSetProperties,
};

// The command is made in the body: if it fails, its owner is told while every
// member already has its value.
TCustomADODataSet::TCustomADODataSet(TComponent* owner) : TDataSet(owner)
{
    m_command = static_cast<TADOCommand*>(CreateComponent(TADOCommand::Class, this));
}

TCustomADODataSet::~TCustomADODataSet()
{
    // Does the work when BeforeDestruction has not run. After it, the connection is already null
    // and SetConnection returns at once.
    CloseAndLeaveConnection();
}

// Closes and leaves the connection before the owned command component goes.
void TCustomADODataSet::BeforeDestruction()
{
    CloseAndLeaveConnection();
    TDataSet::BeforeDestruction();
}

void TCustomADODataSet::CloseAndLeaveConnection() noexcept
{
    try {
        Close();
    } catch (...) {
    }
    // Outside the try block, so the links are dropped even when Close has thrown.
    SetConnection(nullptr);
}

const TClassInfo& TCustomADODataSet::ClassType() const
{
    return Class;
}

void TCustomADODataSet::SetConnection(TADOConnection* connection)
{
    if (connection == m_connection) return;
    if (m_connection) {
        m_connection->UnRegisterClient(this);
        m_connection->RemoveFreeNotification(this);
    }
    m_connection = connection;
    // The command unlinks itself from its old connection and joins the new one. The pointer is
    // null once Notification has reported the command's removal.
    if (m_command) m_command->SetConnection(connection);
    if (m_connection) {
        m_connection->RegisterClient(this);
        m_connection->FreeNotification(this);
    }
}

std::string TCustomADODataSet::CommandText() const
{
    return m_command ? m_command->CommandText() : std::string();
}

void TCustomADODataSet::SetCommandText(const std::string& value)
{
    m_command->SetCommandText(value);
}

void TCustomADODataSet::SetCommandType(TCommandType value)
{
    m_command->SetCommandType(value);
}

void TCustomADODataSet::OpenCursor()
{
    if (!m_connection) throw EDatabaseError(std::string(AdoTexts::MissingConnection));
    // The connection must be open before the command runs, because Execute only hands over the
    // connection object and does not open it.
    m_connection->Open();
    m_command->Execute();
}

// A connection that goes is not told anything back: it is being destroyed.
void TCustomADODataSet::Notification(TComponent* component, TOperation operation)
{
    TDataSet::Notification(component, operation);
    if (operation != TOperation::opRemove) return;
    if (component == m_connection) m_connection = nullptr;
    // The command is an owned component and may go before the dataset does; clearing the pointer
    // keeps later calls to SetConnection and CommandText off a destroyed object.
    if (component == m_command) m_command = nullptr;
}
