/*
 * Runs commands through an ADO Command object and keeps local copies of the text and type given to
 * it. The setters write to the object first and to the copy afterwards, so a refused value throws
 * and leaves the copy unchanged. The link to a connection has two sides: the command holds a
 * pointer, while the connection lists the command and notifies it of removal. The ADO connection
 * object itself is handed over in Execute, not when the link is made.
 */
#include "ado/ADOCommand.h"

#include "ado/ADOConnection.h"
#include "ado/AdoObject.h"
#include "ado/AdoTexts.h"
#include "ado/DatabaseError.h"
#include "classes/Published.h"

namespace {
constexpr TPropInfo ADOCommandProperties[] = {
    StringProperty<&TADOCommand::CommandText, &TADOCommand::SetCommandText>("CommandText"),
    EnumProperty<&TADOCommand::CommandType, &TADOCommand::SetCommandType>("CommandType", CommandTypeInfo),
    ComponentProperty<&TADOCommand::Connection, &TADOCommand::SetConnection>("Connection", TADOConnection::Class),
};
} // namespace

constinit const TClassInfo TADOCommand::Class{
    .name = "TADOCommand",
    .parent = &TComponent::Class,
    .properties = ADOCommandProperties,
    .construct = ConstructIn<TADOCommand>,
};

TADOCommand::TADOCommand(TComponent* owner)
    : TComponent(owner), m_object(ADOInterface<IADOCommand>(CreateADOObject(CLSID_ADOCommand)))
{
    // The field already starts as cmdText, but the object has not been told so. SetCommandType has
    // no equality test because one would skip this very call.
    SetCommandType(cmdText);
}

TADOCommand::~TADOCommand()
{
    // Takes the command out of the connection's list, which would otherwise keep a pointer to a
    // destroyed component.
    SetConnection(nullptr);
}

const TClassInfo& TADOCommand::ClassType() const
{
    return Class;
}

void TADOCommand::Check(HRESULT hr) const
{
    CheckADOCall(m_object.Get(), hr);
}

void TADOCommand::SetCommandText(const std::string& value)
{
    if (value == m_commandText) return;
    Check(m_object->SetCommandText(value));
    m_commandText = value;
}

void TADOCommand::SetCommandType(TCommandType value)
{
    Check(m_object->SetCommandType(ADOCommandType(value)));
    m_commandType = value;
}

void TADOCommand::SetConnection(TADOConnection* connection)
{
    // Setting the same connection again must not repeat the registrations; null is accepted and
    // only unlinks.
    if (connection == m_connection) return;
    if (m_connection) {
        m_connection->UnRegisterCommand(this);
        m_connection->RemoveFreeNotification(this);
    }
    m_connection = connection;
    if (m_connection) {
        m_connection->RegisterCommand(this);
        m_connection->FreeNotification(this);
    }
}

void TADOCommand::Execute()
{
    if (!m_connection) throw EDatabaseError(std::string(AdoTexts::MissingConnection));
    Check(m_object->SetActiveConnection(m_connection->ConnectionObject()));
    int32_t recordsAffected = 0;
    Check(m_object->Execute(0, &recordsAffected));
}

// A connection that goes is not told anything back: it is being destroyed.
void TADOCommand::Notification(TComponent* component, TOperation operation)
{
    TComponent::Notification(component, operation);
    if (operation == TOperation::opRemove && component == m_connection) m_connection = nullptr;
}
